#pragma once

#include "common/replacement_file.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace dc {

// How a cell looks. Anything left unset keeps the workbook's default (Calibri 11, no
// fill, no border, aligned as the cell's kind).
struct XlsxStyle {
    // Horizontal alignment; any set one also centres the text vertically.
    enum class Alignment { Default, Centred, Left };

    const char* font_name = nullptr;  // UTF-8
    std::optional<double> font_size;
    bool bold = false;
    std::optional<std::uint32_t> font_colour;  // 0xRRGGBB
    std::optional<std::uint32_t> fill;         // solid, 0xRRGGBB
    bool thin_border = false;
    Alignment alignment = Alignment::Default;
    bool wrapped = false;
};

// A style added to a workbook, for the cells of that workbook only. The default one
// leaves a cell in the sheet's default style.
class XlsxFormat {
public:
    XlsxFormat() = default;

private:
    friend class XlsxWorkbook;
    friend class XlsxSheet;
    explicit XlsxFormat(void* format) : format_(format) {}

    void* format_ = nullptr;  // the writer's own format
};

// A sheet of a workbook, valid while the workbook is. Every writer throws CompassError
// with libxlsxwriter's description when it fails. Rows and columns count from 0.
class XlsxSheet {
public:
    void write_text(int row, int column, const QString& text, XlsxFormat format = {});
    // The same for a text already in UTF-8: a whole history's sheet holds hundreds of
    // thousands of cells.
    void write_utf8(int row, int column, const std::string& text, XlsxFormat format = {});
    void write_number(int row, int column, double value, XlsxFormat format = {});
    void merge_cells(int first_row, int first_column, int last_row, int last_column, const QString& text,
                     XlsxFormat format = {});
    void set_row_height(int row, double height);
    // Sets the width that the file records for the columns, in characters, exactly as given.
    void set_column_width(int first_column, int last_column, double width);

private:
    friend class XlsxWorkbook;
    explicit XlsxSheet(void* sheet) : sheet_(sheet) {}

    void* sheet_;  // the writer's own worksheet
};

// A workbook bound for `target`, the one way the program writes workbooks, over
// libxlsxwriter, whose types stay inside this wrapper. libxlsxwriter writes the whole file
// only when the workbook is closed and may leave a truncated file when that fails, so it
// writes the replacement file's temporary and the target is replaced only once the
// workbook is complete: a failed save never leaves a broken workbook under the user's
// name. A workbook dropped without save() writes nothing.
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
    XlsxSheet add_worksheet(const QString& name);
    XlsxFormat add_format(const XlsxStyle& style);

    // Writes the file and moves it into place. Throws WorkbookSaveError naming the target
    // and the reason (common/file_error.h, or the writer's own words); the target is then
    // untouched, and stderr holds nothing of the writer's.
    void save();

private:
    QString target_;
    ReplacementFile file_;
    void* workbook_ = nullptr;  // the writer's own workbook, until it is saved
};

}  // namespace dc
