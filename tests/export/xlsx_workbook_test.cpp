#include "export/xlsx_workbook.h"
#include "export/workbook_dump.h"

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
    lxw_format* fill = book.add_format();
    format_set_pattern(fill, LXW_PATTERN_SOLID);
    format_set_bg_color(fill, 0xC6EFCE);
    lxw_worksheet* sheet = book.add_worksheet(QStringLiteral("逐期"));
    set_row_height(sheet, 0, 25);
    merge_cells(sheet, 0, 0, 0, 3, QStringLiteral("标题"), fill);
    merge_cells(sheet, 1, 0, 1, 5, QStringLiteral("时间：2024-03-05"), nullptr);
    write_number(sheet, 2, 0, 2024001, fill);
    write_text(sheet, 2, 1, QStringLiteral("0123"), fill);
    write_text(sheet, 2, 2, QStringLiteral("0123"), nullptr);
    set_column_width(sheet, 0, 0, 12);
    set_column_width(sheet, 1, 2, 25);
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
        lxw_worksheet* sheet = book.add_worksheet(QStringLiteral("表"));
        write_text(sheet, 0, 0, QStringLiteral("第一行"), nullptr);
        write_text(sheet, 1, 0, QStringLiteral("第二行"), nullptr);
        EXPECT_THROW(write_text(sheet, 0, 1, QStringLiteral("迟到"), nullptr), CompassError);
    }
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace dc
