/*
 * Flattens a statistics run into one CSV table, with a row per digit within position within
 * period, and writes it as UTF-8 bytes. The whole text is built in memory before export_to_csv
 * hands it to the file writer.
 */
#include "export/csv_export.h"

#include "common/decimal_format.h"
#include "common/text_file.h"
#include "export/csv_line.h"
#include "stats/digit_class.h"

#include <QStringList>

namespace dc {
namespace {

void append_row(QString& csv, const QStringList& fields) {
    csv += csv_line(fields);
}

}  // namespace

QByteArray statistics_csv(const StatisticsRun& run) {
    QString csv;
    append_row(csv, {QStringLiteral("期数"), QStringLiteral("位置"), QStringLiteral("号码"), QStringLiteral("出现次数"),
                     QStringLiteral("频率(%)"), QStringLiteral("类型")});
    for (const PeriodResult* result : run.period_results.by_period()) {
        const QString period = QString::number(result->period);
        const QStringList& positions = digit_positions(run.kind);
        for (qsizetype p = 0; p < positions.size(); ++p) {
            const PositionStats* stats = result->at_position(static_cast<std::size_t>(p));
            // A position without statistics in this period gives no rows; the later ones keep
            // their own names because p still counts it.
            if (stats == nullptr)
                continue;
            // A frequency of 12.5 goes out as 12.50, without a percent sign; the header carries
            // the unit.
            for (const DigitStat& digit : stats->all_stats)
                append_row(csv, {period, positions[p], digit.code, QString::number(digit.count),
                                 format_fixed(digit.frequency, 2), digit_class_text(digit_class(*stats, digit.code))});
        }
    }
    return csv.toUtf8();
}

void export_to_csv(const QString& filename, const StatisticsRun& run) {
    // Written as bytes: the rows end in CR LF everywhere, not in the platform's line end.
    write_binary_file(filename, statistics_csv(run));
}

}  // namespace dc
