#include "export/xlsx_workbook.h"

#include "common/compass_error.h"
#include "common/file_error.h"
#include "export/captured_stderr.h"
#include "export/workbook_save_error.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace dc {
namespace {

// Throws CompassError with libxlsxwriter's description unless `error` is LXW_NO_ERROR.
void check_xlsx(lxw_error error) {
    if (error != LXW_NO_ERROR)
        throw CompassError(QString::fromUtf8(lxw_strerror(error)));
}

// libxlsxwriter takes file names as UTF-8 on every platform; the locale's encoding would
// garble names it cannot spell. Built with MinGW it opens them with fopen, which on Windows
// reads UTF-8 because the programs' manifest makes UTF-8 their code page.
QByteArray xlsx_file_name(const QString& path) {
    return path.toUtf8();
}

#if defined(Q_OS_WIN)
// fopen reaches paths of 260 characters or more only where the user turned on Windows'
// long paths; elsewhere libxlsxwriter would fail with a word about permissions.
void require_reachable_path(const QString& path) {
    constexpr qsizetype max_path = 260;
    using LongPathsEnabled = BOOLEAN(WINAPI*)();
    static const auto enabled = reinterpret_cast<LongPathsEnabled>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlAreLongPathsEnabled")));
    if (path.size() >= max_path && !(enabled && enabled()))
        throw CompassError(QStringLiteral("文件路径长达%1个字符，超过了Windows的260个字符上限"
                                          "（未开启长路径支持），请换一个较短的路径")
                               .arg(path.size()));
}
#else
void require_reachable_path(const QString&) {}
#endif

// The reason a workbook_close() failed: the system's, where the library failed on a file
// and left errno set, else the library's own words.
QString close_failure_reason(lxw_error error, int error_number) {
    switch (error) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_CLOSE:
        if (error_number != 0)
            return file_error_reason(error_number, FileAccess::Write);
        break;
    default: break;
    }
    return QString::fromUtf8(lxw_strerror(error));
}

// workbook_close() with the library's own report of a failure kept from stderr: it names
// the scratch file, not the user's, and the caller reports the failure itself.
lxw_error close_quietly(lxw_workbook* workbook, int& error_number) {
    CapturedStderr capture;
    errno = 0;
    const lxw_error error = workbook_close(workbook);
    error_number = errno;
    const QByteArray others = without_library_lines(capture.released());
    std::fwrite(others.constData(), 1, static_cast<std::size_t>(others.size()), stderr);
    return error;
}

lxw_workbook* workbook_of(void* workbook) {
    return static_cast<lxw_workbook*>(workbook);
}

lxw_worksheet* worksheet_of(void* sheet) {
    return static_cast<lxw_worksheet*>(sheet);
}

lxw_row_t row_of(int row) {
    return static_cast<lxw_row_t>(row);
}

lxw_col_t column_of(int column) {
    return static_cast<lxw_col_t>(column);
}

void apply_alignment(lxw_format* format, XlsxStyle::Alignment alignment, bool wrapped) {
    switch (alignment) {
    case XlsxStyle::Alignment::Default: break;
    case XlsxStyle::Alignment::Centred: format_set_align(format, LXW_ALIGN_CENTER); break;
    case XlsxStyle::Alignment::Left: format_set_align(format, LXW_ALIGN_LEFT); break;
    }
    if (alignment != XlsxStyle::Alignment::Default)
        format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
    if (wrapped)
        format_set_text_wrap(format);
}

void apply_style(lxw_format* format, const XlsxStyle& style) {
    if (style.font_name != nullptr)
        format_set_font_name(format, style.font_name);
    if (style.font_size)
        format_set_font_size(format, *style.font_size);
    if (style.bold)
        format_set_bold(format);
    if (style.font_colour)
        format_set_font_color(format, *style.font_colour);
    if (style.fill) {
        format_set_pattern(format, LXW_PATTERN_SOLID);
        format_set_bg_color(format, *style.fill);
    }
    if (style.thin_border)
        format_set_border(format, LXW_BORDER_THIN);
    apply_alignment(format, style.alignment, style.wrapped);
}

}  // namespace

void XlsxSheet::write_text(int row, int column, const QString& text, XlsxFormat format) {
    check_xlsx(worksheet_write_string(worksheet_of(sheet_), row_of(row), column_of(column), text.toUtf8().constData(),
                                      static_cast<lxw_format*>(format.format_)));
}

void XlsxSheet::write_utf8(int row, int column, const std::string& text, XlsxFormat format) {
    check_xlsx(worksheet_write_string(worksheet_of(sheet_), row_of(row), column_of(column), text.c_str(),
                                      static_cast<lxw_format*>(format.format_)));
}

void XlsxSheet::write_number(int row, int column, double value, XlsxFormat format) {
    check_xlsx(worksheet_write_number(worksheet_of(sheet_), row_of(row), column_of(column), value,
                                      static_cast<lxw_format*>(format.format_)));
}

void XlsxSheet::merge_cells(int first_row, int first_column, int last_row, int last_column, const QString& text,
                            XlsxFormat format) {
    // libxlsxwriter does not check for overlaps; the callers' ranges never share a cell.
    check_xlsx(worksheet_merge_range(worksheet_of(sheet_), row_of(first_row), column_of(first_column), row_of(last_row),
                                     column_of(last_column), text.toUtf8().constData(),
                                     static_cast<lxw_format*>(format.format_)));
}

void XlsxSheet::set_row_height(int row, double height) {
    check_xlsx(worksheet_set_row(worksheet_of(sheet_), row_of(row), height, nullptr));
}

void XlsxSheet::set_column_width(int first_column, int last_column, double width) {
    // libxlsxwriter takes the width as typed in Excel and records it with Excel's cell
    // padding added (12 becomes 12.71): it stores floor(w * 7 + 5) / 7 for a given w of one
    // or more. Giving it a little more than width - 5/7 makes it record a whole `width`
    // (of two or more) exactly.
    const double given = width >= 2.0 ? width - 5.0 / 7.0 + 0.01 : width;
    check_xlsx(
        worksheet_set_column(worksheet_of(sheet_), column_of(first_column), column_of(last_column), given, nullptr));
}

XlsxWorkbook::XlsxWorkbook(const QString& target, CellOrder order) : target_(target), file_(target) {
    lxw_workbook_options options{};
    options.constant_memory = order == CellOrder::InRowOrder ? LXW_TRUE : LXW_FALSE;
    require_reachable_path(file_.temporary_path());
    workbook_ = workbook_new_opt(xlsx_file_name(file_.temporary_path()).constData(), &options);
    if (workbook_ == nullptr)
        check_xlsx(LXW_ERROR_MEMORY_MALLOC_FAILED);
}

XlsxWorkbook::~XlsxWorkbook() {
    // Only an unsaved workbook is left here: free it without writing anything.
    if (workbook_ != nullptr)
        lxw_workbook_free(workbook_of(workbook_));
}

XlsxSheet XlsxWorkbook::add_worksheet(const QString& name) {
    lxw_worksheet* sheet = workbook_add_worksheet(workbook_of(workbook_), name.toUtf8().constData());
    if (sheet == nullptr)
        throw CompassError(QStringLiteral("无法添加工作表：") + name);
    return XlsxSheet(sheet);
}

XlsxFormat XlsxWorkbook::add_format(const XlsxStyle& style) {
    lxw_format* format = workbook_add_format(workbook_of(workbook_));
    if (format == nullptr)
        check_xlsx(LXW_ERROR_MEMORY_MALLOC_FAILED);
    apply_style(format, style);
    return XlsxFormat(format);
}

void XlsxWorkbook::save() {
    try {
        // A folder that takes no file is told before the library tries it.
        file_.require_temporary();
    } catch (const CompassError& failure) {
        throw WorkbookSaveError(failure.description());
    }
    // workbook_close frees the workbook whatever happens, and is where write errors appear.
    int error_number = 0;
    const lxw_error error = close_quietly(workbook_of(workbook_), error_number);
    workbook_ = nullptr;
    if (error != LXW_NO_ERROR)
        throw WorkbookSaveError(
            file_failure_text(FileAccess::Write, target_, close_failure_reason(error, error_number)));
    try {
        file_.commit();
    } catch (const CompassError& failure) {
        throw WorkbookSaveError(failure.description());
    }
}

}  // namespace dc
