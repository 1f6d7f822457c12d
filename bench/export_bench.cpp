/*
 * Times writing one P5 statistics run to disk as a workbook, as CSV, and as both in turn. The run
 * is computed on the first call and then shared by the three cases. Each case writes into a
 * temporary directory of its own, which is removed when the case returns.
 */
#include "demo_feed.h"
#include "draws/feed_parser.h"
#include "export/csv_export.h"
#include "export/statistics_workbook.h"
#include "stats/statistics_run.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The largest run the export commands usually see: P5 over 30, 100, 300 and 1000.
const dc::StatisticsRun& p5_run_over_four_periods() {
    static const dc::StatisticsRun run = [] {
        const dc::DrawTable table = dc::parse_feed(QString::fromStdString(demo::make_feed("P5")), dc::LotteryKind::P5);
        dc::StatisticsRequest request;
        request.kind = dc::LotteryKind::P5;
        // Returned by value, so the run outlives the table and the outcome, which both end with
        // this lambda.
        return *dc::run_statistics(&table, request).run;
    }();
    return run;
}

void statistics_workbook(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("统计.xlsx"));
    for (auto _ : state)
        dc::export_to_excel(path, p5_run_over_four_periods());
}
BENCHMARK(statistics_workbook)->Unit(benchmark::kMillisecond);

void statistics_csv_file(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("统计.csv"));
    for (auto _ : state)
        dc::export_to_csv(path, p5_run_over_four_periods());
}
BENCHMARK(statistics_csv_file)->Unit(benchmark::kMillisecond);

// What a multi-format export spends on the two files that carry the tables (goal: 100 ms).
void statistics_workbook_and_csv(benchmark::State& state) {
    QTemporaryDir dir;
    const QString workbook = QDir(dir.path()).filePath(QStringLiteral("统计.xlsx"));
    const QString csv = QDir(dir.path()).filePath(QStringLiteral("统计.csv"));
    // Both files are written in one pass, one after the other, so the reported time is their sum.
    // Each later pass writes to the same two paths again.
    for (auto _ : state) {
        dc::export_to_excel(workbook, p5_run_over_four_periods());
        dc::export_to_csv(csv, p5_run_over_four_periods());
    }
}
BENCHMARK(statistics_workbook_and_csv)->Unit(benchmark::kMillisecond);

}  // namespace
