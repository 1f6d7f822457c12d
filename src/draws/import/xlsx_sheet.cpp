/*
 * Turns a worksheet's XML into rows of text and hands them out as records. read_sheet_rows() walks
 * the <row> and <c> elements, read_cell() collects a cell's raw value and value_text() converts it
 * by the cell's type, with the shared strings and date styles that CellTexts refers to.
 * SheetSource then owns the finished rows, and its records are views into them.
 */
#include "draws/import/xlsx_sheet.h"

#include "draws/import/excel_values.h"
#include "draws/import/xlsx_parts.h"

#include <QXmlStreamReader>

namespace dc {
namespace {

// The column of a reference such as "C5" from 0, or -1 when it has no column letters;
// a column beyond the sheet's widest (three letters) reads as too far right.
int column_of(QStringView reference) {
    int column = 0;
    qsizetype letters = 0;
    for (; letters < reference.size() && letters < 4; ++letters) {
        const char16_t c = QChar::toUpper(reference[letters].unicode());
        if (c < u'A' || c > u'Z')
            break;
        // Letters count from A = 1 in base 26: "AB12" gives 1, then 1 * 26 + 2 = 28, and so column
        // 27 from 0.
        column = column * 26 + (c - u'A' + 1);
    }
    if (letters == 0)
        return -1;
    // The loop stops after four letters, which also keeps the product from overflowing on a long
    // word.
    return letters > 3 ? most_columns : column - 1;
}

// The t="…" of a cell: how its value is written.
enum class CellType { Number, SharedString, InlineString, FormulaString, Boolean, Error, Date };

CellType cell_type(QStringView type) {
    if (type == u"s")
        return CellType::SharedString;
    if (type == u"inlineStr")
        return CellType::InlineString;
    if (type == u"str")
        return CellType::FormulaString;
    if (type == u"b")
        return CellType::Boolean;
    if (type == u"e")
        return CellType::Error;
    if (type == u"d")
        return CellType::Date;
    // A cell without a type is a number, and an unknown type is read as one too.
    return CellType::Number;
}

struct CellAttributes {
    CellType type = CellType::Number;
    int style = 0;
};

QString number_cell_text(QStringView value, const CellAttributes& cell, const CellTexts& texts) {
    // A negative style becomes a huge index here and fails the range check, so the cell is read as
    // a plain number.
    const auto style = static_cast<std::size_t>(cell.style);
    if (style < texts.date_styles.size() && texts.date_styles[style]) {
        QString date = serial_date_text(value, texts.date1904);
        // A value that gives no date text falls through and is shown as a number.
        if (!date.isEmpty())
            return date;
    }
    return number_text(value);
}

QString value_text(const QString& value, const CellAttributes& cell, const CellTexts& texts) {
    switch (cell.type) {
    case CellType::SharedString: {
        bool ok = false;
        const auto index = value.toULongLong(&ok);
        // An index that is no number or lies past the list gives an empty cell rather than an
        // error.
        return ok && index < texts.shared_strings.size() ? texts.shared_strings[index] : QString();
    }
    case CellType::Boolean: return value.trimmed() == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    // "2024-01-05T00:00:00" becomes "2024-01-05".
    case CellType::Date: return value.section(u'T', 0, 0);  // an ISO 8601 date and time
    case CellType::InlineString:
    case CellType::FormulaString:
    case CellType::Error: return value;
    case CellType::Number: break;
    }
    // A cell may carry a style but no value; it stays empty instead of going through the number
    // conversion.
    return value.isEmpty() ? value : number_cell_text(value, cell, texts);
}

// Reads the <c> element the reader stands on to its end.
QString read_cell(QXmlStreamReader& xml, const CellAttributes& cell, const CellTexts& texts) {
    QString value;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == u"c")
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"v")
            value = xml.readElementText();
        else if (xml.name() == u"is")
            value = read_rich_text(xml);
        else
            xml.skipCurrentElement();  // a formula <f>, an extension
    }
    return value_text(value, cell, texts);
}

}  // namespace

std::vector<std::vector<QString>> read_sheet_rows(const QByteArray& bytes, const QString& part,
                                                  const CellTexts& texts) {
    std::vector<std::vector<QString>> rows;
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(false);
    int next_column = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"row") {
            // Rows are appended in file order and their own numbers are not read, so a row the
            // sheet leaves out leaves no empty one here.
            rows.emplace_back();
            next_column = 0;
            continue;
        }
        if (xml.name() != u"c" || rows.empty())
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const int referenced = column_of(attributes.value(QLatin1String("r")));
        // A cell without a reference stands right after the one before it.
        const int column = referenced >= 0 ? referenced : next_column;
        const CellAttributes cell{cell_type(attributes.value(QLatin1String("t"))),
                                  attributes.value(QLatin1String("s")).toInt()};
        // Read even when the column is too far right, because this moves the reader past the cell.
        // The attributes had to be taken before it for the same reason.
        QString text = read_cell(xml, cell, texts);
        next_column = column + 1;
        if (column >= most_columns)
            continue;
        std::vector<QString>& row = rows.back();
        // A row grows only as far as its last cell, so rows differ in width and readers must check
        // the index.
        if (row.size() <= static_cast<std::size_t>(column))
            row.resize(static_cast<std::size_t>(column) + 1);
        row[static_cast<std::size_t>(column)] = std::move(text);
    }
    check_xml(xml, part);
    return rows;
}

bool SheetSource::next(Record& cells) {
    if (next_ >= rows_.size())
        return false;
    const std::vector<QString>& row = rows_[next_++];
    // The views point into rows_, so they need this source to stay alive and its rows unchanged.
    cells.assign(row.begin(), row.end());
    return true;
}

}  // namespace dc
