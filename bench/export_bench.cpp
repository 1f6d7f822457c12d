/*
 * Times writing one shared statistics run to a workbook, to a CSV file and to both in turn. Each
 * function works in its own temporary directory, removed when the function returns, and repeats
 * every write to the same path.
 */
#include "export/csv_export.h"
#include "export/statistics_workbook.h"
#include "p5_statistics_run.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void statistics_workbook(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("统计.xlsx"));
    for (auto _ : state)
        dc::export_to_excel(path, bench::whole_p5_history_run());
}
BENCHMARK(statistics_workbook)->Unit(benchmark::kMillisecond);

void statistics_csv_file(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("统计.csv"));
    for (auto _ : state)
        dc::export_to_csv(path, bench::whole_p5_history_run());
}
BENCHMARK(statistics_csv_file)->Unit(benchmark::kMillisecond);

// What a multi-format export spends on the two files that carry the tables (goal: 100 ms).
void statistics_workbook_and_csv(benchmark::State& state) {
    QTemporaryDir dir;
    const QString workbook = QDir(dir.path()).filePath(QStringLiteral("统计.xlsx"));
    const QString csv = QDir(dir.path()).filePath(QStringLiteral("统计.csv"));
    for (auto _ : state) {
        // Both writers receive the same run, since the accessor returns a reference to one static
        // object; an iteration's time is therefore the sum of the two writes, one after the other.
        dc::export_to_excel(workbook, bench::whole_p5_history_run());
        dc::export_to_csv(csv, bench::whole_p5_history_run());
    }
}
BENCHMARK(statistics_workbook_and_csv)->Unit(benchmark::kMillisecond);

}  // namespace
