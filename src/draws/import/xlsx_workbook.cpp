/*
 * Recognizes a zip archive by its first bytes and reads a workbook's first sheet by taking the
 * needed parts from the archive in turn.
 */
#include "draws/import/xlsx_workbook.h"

#include "common/compass_error.h"
#include "draws/import/import_reasons.h"
#include "draws/import/xlsx_parts.h"
#include "draws/import/zip_archive.h"

namespace dc {

bool is_zip_archive(const QByteArray& bytes) {
    // The signature of a zip entry's header, so an archive without entries, which starts
    // differently, does not match.
    return bytes.startsWith(QByteArrayLiteral("PK\x03\x04"));
}

SheetSource read_first_sheet(const QByteArray& bytes, qint64 limit) {
    const ZipArchive archive(bytes, limit);
    const WorkbookLayout layout = read_workbook_layout(archive);
    const auto sheet = archive.entry(layout.first_sheet);
    if (!sheet)
        throw CompassError(unreadable_workbook_reason(QStringLiteral("缺少") + layout.first_sheet));
    // A workbook with only numbers has no shared strings; one without styles shows no dates.
    const auto strings = archive.entry(QStringLiteral("xl/sharedStrings.xml"));
    const auto styles = archive.entry(QStringLiteral("xl/styles.xml"));
    const std::vector<QString> shared_strings = strings ? read_shared_strings(*strings) : std::vector<QString>();
    const std::vector<bool> date_styles = styles ? read_date_styles(*styles) : std::vector<bool>();
    // The braces build a CellTexts that refers to the two local lists; they live until the call
    // returns, and the rows hold their own texts.
    return SheetSource(read_sheet_rows(*sheet, layout.first_sheet, {shared_strings, date_styles, layout.date1904}));
}

}  // namespace dc
