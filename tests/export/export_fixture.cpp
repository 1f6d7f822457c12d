/*
 * Builds the inputs the export tests share: a statistics run with a pinned timestamp, a fixed
 * clock, and helpers that read or create small files. A setup step that fails throws, so the test
 * ends instead of comparing wrong data.
 */
#include "export/export_fixture.h"

#include "stats/statistics_run.h"

#include <QFile>
#include <stdexcept>

namespace dc::test {

StatisticsRun run_over(const DrawTable& table, LotteryKind kind, const std::vector<int>& periods, bool four_codes) {
    StatisticsRequest request;
    request.kind = kind;
    request.ticked_periods = {};
    request.code_mode = four_codes ? CodeMode::Four : CodeMode::Three;
    for (int p : periods) {
        // An index at or past the end means p is not a standard period. There is one custom text,
        // so of several such numbers the last one stays.
        if (const std::size_t standard = standard_period_index(p); standard < standard_periods.size()) {
            request.ticked_periods[standard] = true;
        } else {
            request.custom_period = true;
            request.custom_period_text = QString::number(p);
        }
    }
    StatisticsOutcome outcome = run_statistics(&table, request);
    if (!outcome.run)
        throw std::logic_error("the fixture's statistics run produced no result");
    // Tests compare the printed time literally, so the run's own is overwritten.
    outcome.run->timestamp = fixed_timestamp;
    return *outcome.run;
}

QDateTime fixed_time() {
    return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3));
}

QByteArray file_bytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void make_regular_file(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("not a directory") < 0)
        throw std::runtime_error("cannot create " + path.toStdString());
}

}  // namespace dc::test
