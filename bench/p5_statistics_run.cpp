/*
 * Parses the demo P5 feed and computes its statistics, keeping the result in a function-local
 * static so that later calls return the same object.
 */
#include "p5_statistics_run.h"

#include "demo_feed.h"
#include "draws/feed_parser.h"

namespace bench {

const dc::StatisticsRun& whole_p5_history_run() {
    static const dc::StatisticsRun run = [] {
        const dc::DrawTable table = dc::parse_feed(QString::fromStdString(demo::make_feed("P5")), dc::LotteryKind::P5);
        dc::StatisticsRequest request;
        request.kind = dc::LotteryKind::P5;
        return *dc::run_statistics(&table, request).run;
    }();
    return run;
}

}  // namespace bench
