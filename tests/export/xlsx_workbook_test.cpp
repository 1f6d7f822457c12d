#include "export/xlsx_workbook.h"
#include "support/workbook_dump.h"

#include "common/compass_error.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dc {
namespace {

using test::SheetDump;
using CellOrder = XlsxWorkbook::CellOrder;

// A sheet in the shape of the program's workbooks: a tall merged title row, a merged
// row with a plain text, a styled row of texts and numbers and recorded widths, written
// from the top down.
void write_sample(XlsxWorkbook& book) {
    XlsxStyle green;
    green.fill = 0xC6EFCE;
    const XlsxFormat fill = book.add_format(green);
    XlsxSheet sheet = book.add_worksheet(QStringLiteral("逐期"));
    sheet.set_row_height(0, 25);
    sheet.merge_cells(0, 0, 0, 3, QStringLiteral("标题"), fill);
    sheet.merge_cells(1, 0, 1, 5, QStringLiteral("时间：2024-03-05"));
    sheet.write_number(2, 0, 2024001, fill);
    sheet.write_text(2, 1, QStringLiteral("0123"), fill);
    sheet.write_utf8(2, 2, "0123");
    sheet.set_column_width(0, 0, 12);
    sheet.set_column_width(1, 2, 25);
}

std::vector<SheetDump> written_and_read(const QString& path, CellOrder order) {
    XlsxWorkbook book(path, order);
    write_sample(book);
    book.save();
    return test::read_workbook(path);
}

// Writing rows in order is a way of writing, not a different file: every cell, merge,
// height and width reads back as from a workbook that takes cells in any order.
TEST(XlsxWorkbook, RowOrderReadsBackAsAnyOrder) {
    QTemporaryDir dir;
    const std::vector<SheetDump> any = written_and_read(dir.filePath(QStringLiteral("any.xlsx")), CellOrder::Any);
    const std::vector<SheetDump> in_order =
        written_and_read(dir.filePath(QStringLiteral("in_order.xlsx")), CellOrder::InRowOrder);
    ASSERT_EQ(any.size(), 1u);
    ASSERT_EQ(in_order.size(), 1u);
    const SheetDump& a = any[0];
    const SheetDump& b = in_order[0];
    EXPECT_EQ(b.name, a.name);
    EXPECT_EQ(b.max_row, a.max_row);
    EXPECT_EQ(b.max_column, a.max_column);
    EXPECT_EQ(b.merged, (QStringList{"A1:D1", "A2:F2"}));
    EXPECT_EQ(b.merged, a.merged);
    EXPECT_EQ(b.heights, a.heights);
    EXPECT_EQ(b.widths, a.widths);
    EXPECT_EQ(b.cells, a.cells);
    EXPECT_EQ(b.value(QStringLiteral("A3")).toDouble(), 2024001);
    EXPECT_EQ(b.text(QStringLiteral("B3")), "0123");
}

// A cell of a row already handed over cannot be written any more; that must fail
// loudly rather than leave the cell out of the file, and nothing reaches the target.
TEST(XlsxWorkbook, RowOrderRefusesACellOfAnEarlierRow) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out_of_order.xlsx"));
    {
        XlsxWorkbook book(path, CellOrder::InRowOrder);
        XlsxSheet sheet = book.add_worksheet(QStringLiteral("表"));
        sheet.write_text(0, 0, QStringLiteral("第一行"));
        sheet.write_text(1, 0, QStringLiteral("第二行"));
        EXPECT_THROW(sheet.write_text(0, 1, QStringLiteral("迟到")), CompassError);
    }
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace dc
