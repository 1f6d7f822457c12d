/*
 * Builds automatic file names from a run's code mode, kind, periods and a time stamp.
 */
#include "export/export_filename.h"

#include "export/view_export_name.h"

#include <QStringList>

namespace dc {

std::optional<QString> generate_export_filename(const StatisticsRun* run, ExportFormat format, const QDateTime& now) {
    if (run == nullptr)
        return std::nullopt;
    const QString code_mode = code_mode_text(run->code_mode());
    QStringList periods;
    // by_period() sets the order of the periods in the name; periods 30 and 50 give "30_50期".
    for (const PeriodResult* result : run->period_results.by_period())
        periods.push_back(QString::number(result->period));
    return QStringLiteral("数位罗盘%1_%2_%3期_%4.%5")
        .arg(code_mode, kind_text(run->kind), periods.join(u'_'), export_time_stamp(now),
             export_format_extension(format));
}

std::optional<QString> generate_export_filename(const StatisticsRun* run, ExportFormat format, const Clock& clock) {
    if (run == nullptr)
        return std::nullopt;
    // The clock is read after the null check, and its QDateTime selects the overload above.
    return generate_export_filename(run, format, clock());
}

}  // namespace dc
