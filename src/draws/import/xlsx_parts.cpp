/*
 * Reads the workbook's supporting XML parts with a streaming reader: which part is the first
 * sheet, the shared strings and which cell styles show dates. The two lists are indexed by the
 * numbers that sheet cells carry, so their order must stay that of the XML. read_rich_text()
 * serves shared strings as well as inline ones, and relies on its caller to run check_xml() after
 * the loop.
 */
#include "draws/import/xlsx_parts.h"

#include "common/compass_error.h"
#include "draws/import/excel_values.h"
#include "draws/import/import_reasons.h"

#include <QDir>
#include <QHash>

namespace dc {
namespace {

const QString workbook_part = QStringLiteral("xl/workbook.xml");
const QString relations_part = QStringLiteral("xl/_rels/workbook.xml.rels");
const QString usual_first_sheet = QStringLiteral("xl/worksheets/sheet1.xml");

bool is_true(QStringView value) {
    return value == u"1" || value == u"true";
}

// The relationship id of a <sheet>: its r:id, whatever prefix the relationships
// namespace has in this file.
QString relationship_id(const QXmlStreamAttributes& attributes) {
    // An attribute without a prefix has no namespace, so a plain "id" is passed over. This needs
    // the reader's namespace processing, which is on by default.
    for (const QXmlStreamAttribute& attribute : attributes)
        if (attribute.name() == u"id" && !attribute.namespaceUri().isEmpty())
            return attribute.value().toString();
    return {};
}

// A relationship's target is relative to xl/ unless it starts at the archive's root.
QString part_path(QStringView target) {
    // Entry names in the archive have no leading slash: "/xl/worksheets/sheet1.xml" loses it, and
    // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml". cleanPath() also resolves any
    // "..".
    if (target.startsWith(u'/'))
        return QDir::cleanPath(target.sliced(1).toString());
    return QDir::cleanPath(QStringLiteral("xl/") + target.toString());
}

QString target_of(const QByteArray& relations, const QString& id) {
    QXmlStreamReader xml(relations);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Relationship" &&
            xml.attributes().value(QLatin1String("Id")) == id)
            return part_path(xml.attributes().value(QLatin1String("Target")));
    // An empty result makes read_workbook_layout() fall back to the usual sheet name.
    return {};
}

}  // namespace

void check_xml(const QXmlStreamReader& xml, const QString& part) {
    // The reader's atEnd() is also true after an error, so a loop over broken XML just ends early.
    // Without this check the part would pass for a shorter one.
    if (xml.hasError())
        throw CompassError(unreadable_workbook_reason(part + QStringLiteral("：") + xml.errorString()));
}

WorkbookLayout read_workbook_layout(const ZipArchive& archive) {
    const auto workbook = archive.entry(workbook_part);
    if (!workbook)
        throw CompassError(unreadable_workbook_reason(QStringLiteral("缺少") + workbook_part));
    WorkbookLayout layout;
    QString sheet_id;
    QXmlStreamReader xml(*workbook);
    // Stops at the first sheet that has a relationship id. The date system is known by then, since
    // <workbookPr> comes before <sheets> in a workbook.
    while (!xml.atEnd() && sheet_id.isEmpty()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"workbookPr")
            layout.date1904 = is_true(xml.attributes().value(QLatin1String("date1904")));
        else if (xml.name() == u"sheet")
            sheet_id = relationship_id(xml.attributes());
    }
    check_xml(xml, workbook_part);
    if (const auto relations = archive.entry(relations_part); relations && !sheet_id.isEmpty())
        layout.first_sheet = target_of(*relations, sheet_id);
    if (layout.first_sheet.isEmpty())
        layout.first_sheet = usual_first_sheet;
    return layout;
}

QString read_rich_text(QXmlStreamReader& xml) {
    // Kept as a copy because the reader's name changes with each token; the loop ends at the end
    // tag of this same name.
    const QString end = xml.name().toString();
    QString text;
    int phonetic_depth = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // Phonetic runs hold <t> elements too, so the depth tells the reading aid from the
            // text itself. The runs "20" and "24" around an <rPh> give "2024".
            if (xml.name() == u"rPh")
                ++phonetic_depth;
            else if (xml.name() == u"t" && phonetic_depth == 0)
                text += xml.readElementText();
        } else if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == u"rPh")
                --phonetic_depth;
            else if (xml.name() == end)
                break;
        }
    }
    return text;
}

std::vector<QString> read_shared_strings(const QByteArray& xml_bytes) {
    std::vector<QString> strings;
    QXmlStreamReader xml(xml_bytes);
    // An <si> without text still adds an empty string, since skipping it would shift the index of
    // every string after it.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si")
            strings.push_back(read_rich_text(xml));
    check_xml(xml, QStringLiteral("xl/sharedStrings.xml"));
    return strings;
}

std::vector<bool> read_date_styles(const QByteArray& xml_bytes) {
    QHash<int, QString> codes;
    std::vector<int> style_formats;
    // <numFmt> and <xf> stand elsewhere too (in <dxfs>, <cellStyleXfs>): only these count.
    bool in_formats = false, in_cell_styles = false;
    QXmlStreamReader xml(xml_bytes);
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // The end tag closes the section, so an <xf> or <numFmt> that follows it is not taken
            // in.
            in_formats = in_formats && xml.name() != u"numFmts";
            in_cell_styles = in_cell_styles && xml.name() != u"cellXfs";
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"numFmts")
            in_formats = true;
        else if (xml.name() == u"cellXfs")
            in_cell_styles = true;
        else if (xml.name() == u"numFmt" && in_formats)
            codes.insert(attributes.value(QLatin1String("numFmtId")).toInt(),
                         attributes.value(QLatin1String("formatCode")).toString());
        else if (xml.name() == u"xf" && in_cell_styles)
            style_formats.push_back(attributes.value(QLatin1String("numFmtId")).toInt());
    }
    check_xml(xml, QStringLiteral("xl/styles.xml"));
    std::vector<bool> dates;
    dates.reserve(style_formats.size());
    // Resolved after the whole part is read, so the order of the two sections does not matter. A
    // format number without a <numFmt> is passed with an empty code.
    for (int format : style_formats)
        dates.push_back(is_date_format(format, codes.value(format)));
    return dates;
}

}  // namespace dc
