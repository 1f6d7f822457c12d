#pragma once

#include "common/user_message.h"
#include "export/export_filename.h"
#include "export/export_outcome.h"
#include "stats/digit_stat.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace dc {

// What the export commands read from the window when they run.
struct ExportSource {
    const StatisticsRun* run = nullptr;  // the current run; absent until the first one
    QString result_text;                 // the result area's whole text, for TXT files
};

// "请先进行统计！" when there is nothing to export; the commands stop there.
std::optional<UserMessage> export_refusal(const ExportSource& source);

// Writes one format of a run (`source.run` must be set) at `path` exactly. Nothing when
// the file was written, else the error box the one-format export shows for the failure.
std::optional<UserMessage> write_export_file(const ExportSource& source, ExportFormat format, const QString& path);

// The ticked formats of the format dialog, always in the order txt, csv, xlsx.
ExportFormats chosen_export_formats(bool txt, bool csv, bool xlsx);
// Shown when none is ticked; the dialog stays open.
UserMessage no_export_format_warning();

// "快速导出（自动命名）": the TXT file into the exports directory of `data_dir`.
// Throws CompassError, before writing anything, when the exports directory cannot be made.
ExportOutcome quick_export(const ExportSource& source, const QString& data_dir, const Clock& clock = system_clock);

// One format into the exports directory of `data_dir`. Throws as quick_export does.
ExportOutcome export_with_format(const ExportSource& source, ExportFormat format, const QString& data_dir,
                                 const Clock& clock = system_clock);

// The multi-format export into the directory the user picked: every format is tried, in
// the order given, each under a name made just before it is written; the failures are
// collected and the rest still written. Ends with one summary box (or none).
ExportOutcome export_results(const ExportSource& source, const ExportFormats& formats, const QString& directory,
                             const Clock& clock = system_clock);

}  // namespace dc
