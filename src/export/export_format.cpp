/*
 * Gives each export format its file extension, without the dot, which the name builder adds.
 */
#include "export/export_format.h"

namespace dc {

QString export_format_extension(ExportFormat format) {
    switch (format) {
    case ExportFormat::Txt: return QStringLiteral("txt");
    case ExportFormat::Csv: return QStringLiteral("csv");
    case ExportFormat::Xlsx: break;
    }
    return QStringLiteral("xlsx");
}

}  // namespace dc
