#include "export/xlsx_workbook.h"

#include "common/compass_error.h"
#include "export/workbook_save_error.h"

namespace dc {
namespace {

// libxlsxwriter takes file names as UTF-8 on every platform (on Windows it turns them into
// wide names itself); the locale's encoding would garble names it cannot spell.
QByteArray xlsx_file_name(const QString& path) {
    return path.toUtf8();
}

}  // namespace

void check_xlsx(lxw_error error) {
    if (error != LXW_NO_ERROR)
        throw CompassError(QString::fromUtf8(lxw_strerror(error)));
}

XlsxWorkbook::XlsxWorkbook(const QString& target, CellOrder order) : file_(target) {
    lxw_workbook_options options{};
    options.constant_memory = order == CellOrder::InRowOrder ? LXW_TRUE : LXW_FALSE;
    workbook_ = workbook_new_opt(xlsx_file_name(file_.temporary_path()).constData(), &options);
    if (workbook_ == nullptr)
        check_xlsx(LXW_ERROR_MEMORY_MALLOC_FAILED);
}

XlsxWorkbook::~XlsxWorkbook() {
    // Only an unsaved workbook is left here: free it without writing anything.
    if (workbook_ != nullptr)
        lxw_workbook_free(workbook_);
}

lxw_worksheet* XlsxWorkbook::add_worksheet(const QString& name) {
    lxw_worksheet* sheet = workbook_add_worksheet(workbook_, name.toUtf8().constData());
    if (sheet == nullptr)
        throw CompassError(QStringLiteral("无法添加工作表：") + name);
    return sheet;
}

lxw_format* XlsxWorkbook::add_format() {
    lxw_format* format = workbook_add_format(workbook_);
    if (format == nullptr)
        check_xlsx(LXW_ERROR_MEMORY_MALLOC_FAILED);
    return format;
}

void XlsxWorkbook::save() {
    // workbook_close frees the workbook whatever happens, and is where write errors appear.
    const lxw_error error = workbook_close(workbook_);
    workbook_ = nullptr;
    if (error != LXW_NO_ERROR)
        throw WorkbookSaveError(QString::fromUtf8(lxw_strerror(error)));
    try {
        file_.commit();
    } catch (const CompassError& failure) {
        throw WorkbookSaveError(failure.description());
    }
}

void write_text(lxw_worksheet* sheet, int row, int column, const QString& text, lxw_format* format) {
    check_xlsx(worksheet_write_string(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                                      text.toUtf8().constData(), format));
}

void write_number(lxw_worksheet* sheet, int row, int column, double value, lxw_format* format) {
    check_xlsx(
        worksheet_write_number(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), value, format));
}

void merge_cells(lxw_worksheet* sheet, int first_row, int first_column, int last_row, int last_column,
                 const QString& text, lxw_format* format) {
    // libxlsxwriter does not check for overlaps; the callers' ranges never share a cell.
    check_xlsx(worksheet_merge_range(sheet, static_cast<lxw_row_t>(first_row), static_cast<lxw_col_t>(first_column),
                                     static_cast<lxw_row_t>(last_row), static_cast<lxw_col_t>(last_column),
                                     text.toUtf8().constData(), format));
}

void set_row_height(lxw_worksheet* sheet, int row, double height) {
    check_xlsx(worksheet_set_row(sheet, static_cast<lxw_row_t>(row), height, nullptr));
}

void set_column_width(lxw_worksheet* sheet, int first_column, int last_column, double width) {
    // libxlsxwriter takes the width as typed in Excel and records it with Excel's cell
    // padding added (12 becomes 12.71): it stores floor(w * 7 + 5) / 7 for a given w of one
    // or more. Giving it a little more than width - 5/7 makes it record a whole `width`
    // (of two or more) exactly.
    const double given = width >= 2.0 ? width - 5.0 / 7.0 + 0.01 : width;
    check_xlsx(worksheet_set_column(sheet, static_cast<lxw_col_t>(first_column), static_cast<lxw_col_t>(last_column),
                                    given, nullptr));
}

}  // namespace dc
