#pragma once

#include <QString>
#include <vector>

namespace dc {

// The file formats of the statistics exports.
enum class ExportFormat { Txt, Csv, Xlsx };
using ExportFormats = std::vector<ExportFormat>;

// "txt", "csv" or "xlsx": the extension of the format's files.
QString export_format_extension(ExportFormat format);

}  // namespace dc
