/*
 * Builds the automatic file name from a run's code mode, kind and periods and a moment in time.
 */
#include "export/export_filename.h"

#include <QStringList>

namespace dc {

std::optional<QString> generate_export_filename(const StatisticsRun* run, ExportFormat format, const QDateTime& now) {
    if (run == nullptr)
        return std::nullopt;
    const QString code_mode = code_mode_text(run->code_mode());
    QStringList periods;
    for (const PeriodResult* result : run->period_results.by_period())
        periods.push_back(QString::number(result->period));
    // One arg call fills all six markers in a single pass, so inserted text is not searched for
    // markers. Periods 30 and 100 give 30_100期.
    return QStringLiteral("数位罗盘%1_%2_%3期_%4_%5.%6")
        .arg(code_mode, kind_text(run->kind), periods.join(u'_'), now.toString(QStringLiteral("yyyyMMdd")),
             now.toString(QStringLiteral("HHmmss")), export_format_extension(format));
}

std::optional<QString> generate_export_filename(const StatisticsRun* run, ExportFormat format, const Clock& clock) {
    // Checked here too, so the clock is read only when a name will be made.
    if (run == nullptr)
        return std::nullopt;
    return generate_export_filename(run, format, clock());
}

}  // namespace dc
