#pragma once

#include "common/replacement_file.h"

#include <QString>
#include <xlsxwriter.h>

namespace dc {

// Throws CompassError with libxlsxwriter's description unless `error` is LXW_NO_ERROR.
void check_xlsx(lxw_error error);

// A libxlsxwriter workbook bound for `target`, the one way the program writes workbooks.
// libxlsxwriter writes the whole file only when the workbook is closed and may leave a
// truncated file when that fails, so it writes the replacement file's temporary and the
// target is replaced only once the workbook is complete: a failed save never leaves a
// broken workbook under the user's name. A workbook dropped without save() writes nothing.
class XlsxWorkbook {
public:
    // How the sheets' cells are handed over. InRowOrder suits a large sheet written row
    // after row: each row goes to a scratch file as soon as a later row is begun and its
    // texts are stored in the cells themselves, which spares the table of shared texts and
    // most of the writing. A cell of an earlier row can then no longer be written, so
    // every merge must lie within one row and be written before any later row.
    enum class CellOrder { Any, InRowOrder };

    explicit XlsxWorkbook(const QString& target, CellOrder order = CellOrder::Any);
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    // Sheets appear in the order they are added; a new workbook has none.
    lxw_worksheet* add_worksheet(const QString& name);
    lxw_format* add_format();

    // Writes the file and moves it into place. Throws WorkbookSaveError with the writer's
    // or the system's description; the target is then untouched.
    void save();

private:
    ReplacementFile file_;
    lxw_workbook* workbook_ = nullptr;
};

// Cell writers that take Qt text and throw CompassError on failure. Rows and columns
// count from 0.
void write_text(lxw_worksheet* sheet, int row, int column, const QString& text, lxw_format* format);
void write_number(lxw_worksheet* sheet, int row, int column, double value, lxw_format* format);
void merge_cells(lxw_worksheet* sheet, int first_row, int first_column, int last_row, int last_column,
                 const QString& text, lxw_format* format);
void set_row_height(lxw_worksheet* sheet, int row, double height);

// Sets the width that the file records for the columns, in characters, exactly as given.
void set_column_width(lxw_worksheet* sheet, int first_column, int last_column, double width);

}  // namespace dc
