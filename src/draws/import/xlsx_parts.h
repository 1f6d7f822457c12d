#pragma once

#include "draws/import/zip_archive.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <vector>

namespace dc {

// The parts of an XLSX workbook that reading its first sheet's cells needs.

struct WorkbookLayout {
    QString first_sheet;    // the first sheet's part, such as "xl/worksheets/sheet1.xml"
    bool date1904 = false;  // dates count from 1904 rather than from 1900
};
// From xl/workbook.xml (the first <sheet>'s r:id) and xl/_rels/workbook.xml.rels (its
// target). Throws CompassError when the workbook part is missing or no XML.
WorkbookLayout read_workbook_layout(const ZipArchive& archive);

// The shared strings of xl/sharedStrings.xml, rich text runs joined, phonetic runs left out.
std::vector<QString> read_shared_strings(const QByteArray& xml);

// For each cell style of xl/styles.xml (the s="…" of a cell): whether its number format
// shows a date.
std::vector<bool> read_date_styles(const QByteArray& xml);

// The text of the rich text element the reader stands on (<si> or <is>): its <t> texts
// joined, those inside a phonetic run <rPh> left out. Leaves the reader on its end.
QString read_rich_text(QXmlStreamReader& xml);

// Throws CompassError naming the part when the reader met malformed XML.
void check_xml(const QXmlStreamReader& xml, const QString& part);

}  // namespace dc
