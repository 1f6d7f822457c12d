#pragma once

#include "stats/digit_stat.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace dc {

// Where the export commands read the time for their file names; tests pass a fixed one.
using ExportClock = std::function<QDateTime()>;
QDateTime system_export_clock();

// "数位罗盘{3码|4码}_{kind}_{periods}期_{yyyyMMdd}_{HHmmss}.{format}", the periods in
// ascending numeric order joined by "_". Nothing without a run.
std::optional<QString> generate_export_filename(const StatisticsRun* run, const QString& file_format,
                                                const QDateTime& now);

// The same with the local clock read at this call: names made one after another within
// one command can differ in their time part.
std::optional<QString> generate_export_filename(const StatisticsRun* run,
                                                const QString& file_format = QStringLiteral("txt"),
                                                const ExportClock& clock = system_export_clock);

}  // namespace dc
