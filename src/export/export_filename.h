#pragma once

#include "common/clock.h"
#include "export/export_format.h"
#include "stats/digit_stat.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace dc {

// "数位罗盘{3码|4码}_{kind}_{periods}期_{yyyyMMdd}_{HHmmss}.{format}", the periods in
// ascending numeric order joined by "_". Nothing without a run.
std::optional<QString> generate_export_filename(const StatisticsRun* run, ExportFormat format, const QDateTime& now);

// The same with the local clock read at this call: names made one after another within
// one command can differ in their time part.
std::optional<QString> generate_export_filename(const StatisticsRun* run, ExportFormat format = ExportFormat::Txt,
                                                const Clock& clock = system_clock);

}  // namespace dc
