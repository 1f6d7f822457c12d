/*
 * Helpers that the import tests share: they turn an imported table into short strings, compare two
 * tables draw by draw, and build small XLSX files in memory. Tests feed the bytes from workbook_of
 * to the importer and read the outcome back through draws_of.
 */
#include "import_fixture.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace dc::test {

QStringList draws_of(const DrawTable& table) {
    QStringList draws;
    for (const DrawRow& row : table.rows()) {
        QStringList digits;
        // The number of digit columns follows the table's kind, so a 3D row gives three digits and
        // a P5 row five. A row without a date keeps both separators, as in "2026001||9 4 8".
        for (int p = 0; p < position_count(table.kind()); ++p)
            digits << row.field(first_digit_column + p).toString();
        draws << row.field(issue_column).toString() + u'|' + row.field(issue_column + 1).toString() + u'|' +
                     digits.join(u' ');
    }
    return draws;
}

void expect_same_draws(const DrawTable& actual, const DrawTable& expected) {
    // The fatal checks return from this helper, not from the calling test. They come first because
    // row(i) below needs both tables to have that many rows.
    ASSERT_EQ(actual.kind(), expected.kind());
    ASSERT_EQ(actual.row_count(), expected.row_count());
    for (std::size_t i = 0; i < actual.row_count(); ++i) {
        SCOPED_TRACE(i);
        const DrawRow& a = actual.row(i);
        const DrawRow& e = expected.row(i);
        EXPECT_EQ(a.issue(), e.issue());
        EXPECT_EQ(a.field_count(), e.field_count());
        for (int column = 0; column < first_digit_column + position_count(actual.kind()); ++column)
            EXPECT_EQ(a.field(column), e.field(column)) << column;
        // Runs over all max_positions, past the positions the kind uses, so leftovers in unused
        // digits count as a difference too.
        for (int p = 0; p < max_positions; ++p) {
            EXPECT_EQ(a.digit(p).state, e.digit(p).state) << p;
            EXPECT_EQ(a.digit(p).value, e.digit(p).value) << p;
        }
    }
}

QByteArray workbook_of(const WorkbookParts& parts) {
    const QByteArray main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const QByteArray relations = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    // The sheet is found through rId1, which must read the same in the workbook and in its
    // relationships. The caller's fragments are inserted as they are, without escaping, which also
    // lets a test pass broken XML on purpose.
    std::vector<std::pair<QString, QByteArray>> entries{
        {"xl/workbook.xml", "<?xml version=\"1.0\"?><workbook xmlns=\"" + main + "\" xmlns:r=\"" + relations +
                                "\"><workbookPr" + (parts.date1904 ? " date1904=\"1\"" : "") +
                                "/><sheets><sheet name=\"开奖\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<?xml version=\"1.0\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
         "Type=\"" +
             relations + "/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", "<?xml version=\"1.0\"?><worksheet xmlns=\"" + main + "\"><sheetData>" +
                                         parts.sheet_data + "</sheetData></worksheet>"},
    };
    // An empty fragment leaves the part out of the archive altogether, instead of adding an empty
    // one.
    if (!parts.shared_strings.isEmpty())
        entries.emplace_back("xl/sharedStrings.xml",
                             "<?xml version=\"1.0\"?><sst xmlns=\"" + main + "\">" + parts.shared_strings + "</sst>");
    if (!parts.styles.isEmpty())
        entries.emplace_back("xl/styles.xml", parts.styles);
    return zip_of(entries);
}

}  // namespace dc::test
