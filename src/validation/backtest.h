#pragma once

#include "common/clock.h"
#include "common/text_sink.h"
#include "draws/draw_table.h"
#include "validation/backtest_money.h"
#include "validation/chance_comparison.h"
#include "validation/validation_run.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace dc {

// "开始历史验证" once its entry has been checked (validation/validation_request.h).
struct BacktestRequest {
    LotteryKind kind = LotteryKind::D3;
    std::int64_t validation_periods = 0;  // as checked, capped to the table
    bool validate_cold = false;
};

// Writes the whole report, piece by piece, to the sink it is given.
using ReportPieces = std::function<void(const TextSink&)>;

struct BacktestOptions {
    // The comparison with chance and the table in yuan, worked out beside the report.
    bool compare_with_chance = true;
    // Unset, the outcome holds the whole report text. Set, the report is never held whole:
    // once the run is done this is called with the report's pieces and passes them on to a
    // sink of its own. A whole history's report runs to millions of characters.
    std::function<void(const ReportPieces&)> stream_report;
};

// A finished back-test: what the result area shows and the exports write.
struct BacktestOutcome {
    std::shared_ptr<const ValidationRun> run;
    QString report_text;                                 // empty when the report was streamed
    std::shared_ptr<const ChanceComparison> comparison;  // null when not asked for
    std::shared_ptr<const BacktestMoney> money;          // null when the comparison is
};

// The one back-test of the window and the command line: the engine's run over `table`,
// stamped with the clock's time when the engine finished, then its report (whose head
// shows that time) and its comparison with chance. Reads nothing but its arguments and
// the clock, so it may run on a worker thread. The money reads each draw's prize from
// `table`, which the worker holds until the run returns. Throws CompassError when the engine
// fails; what stream_report throws passes through.
BacktestOutcome run_backtest(const BacktestRequest& request, const DrawTable& table,
                             const BacktestOptions& options = {}, const Clock& clock = system_clock);

}  // namespace dc
