/*
 * Lays out a back-test run on two sheets, first the single results and then their totals, and
 * saves the book. One set of formats is made per workbook and handed to both sheet writers. The
 * book is opened for cells in row order, so each writer goes from the title down through the
 * headings to the data and never returns to an earlier row. The target is replaced only by the
 * save at the end.
 */
#include "export/validation_workbook.h"

#include <array>
#include <charconv>
#include <string>

#include "common/compass_error.h"
#include "export/workbook_save_error.h"
#include "export/xlsx_workbook.h"

namespace dc {
namespace {

// Row 1 of both sheets is the title; it is given room for its larger font.
constexpr double title_row_height = 25;

// The formats belong to the workbook that made them and serve no other. make_styles fills the
// members by position, and since all share one type, a changed order would still compile and only
// swap the colours.
struct Styles {
    XlsxFormat title;
    XlsxFormat header;
    XlsxFormat hit;
    XlsxFormat miss;
    XlsxFormat cold_hit;
};

XlsxStyle fill_style(std::uint32_t colour) {
    XlsxStyle style;
    style.fill = colour;
    return style;
}

XlsxStyle heading_style(std::uint32_t fill, double size, bool white_text) {
    XlsxStyle style = fill_style(fill);
    // The style keeps a bare pointer, which a string literal outlives.
    style.font_name = "微软雅黑";
    style.font_size = size;
    style.bold = true;
    if (white_text)
        style.font_colour = 0xFFFFFF;
    style.alignment = XlsxStyle::Alignment::Centred;
    return style;
}

Styles make_styles(XlsxWorkbook& book) {
    return {book.add_format(heading_style(0x366092, 14, true)), book.add_format(heading_style(0xBDD7EE, 11, false)),
            book.add_format(fill_style(0xC6EFCE)), book.add_format(fill_style(0xFFC7CE)),
            book.add_format(fill_style(0x9BC2E6))};
}

// Writes cells of one sheet. Texts come as UTF-8 already: a whole history's detail sheet
// holds hundreds of thousands of cells.
class Sheet {
public:
    // The worksheet is added at once, so the order in which Sheet objects are made is the order of
    // the tabs.
    Sheet(XlsxWorkbook& book, const QString& name) : sheet_(book.add_worksheet(name)) {}

    void text(int row, int col, const std::string& value, XlsxFormat format = {}) {
        sheet_.write_utf8(row, col, value, format);
    }
    void number(int row, int col, double value, XlsxFormat format = {}) {
        sheet_.write_number(row, col, value, format);
    }
    // Starts at column 0 and stays within one row, as row-order writing demands of a merge.
    void merged(int row, int last_col, const QString& value, XlsxFormat format = {}) {
        sheet_.merge_cells(row, 0, row, last_col, value, format);
    }
    void headings(int row, const std::vector<std::string>& names, XlsxFormat format) {
        for (std::size_t col = 0; col < names.size(); ++col)
            text(row, static_cast<int>(col), names[col], format);
    }
    void widths(const std::vector<double>& widths) {
        for (std::size_t col = 0; col < widths.size(); ++col)
            sheet_.set_column_width(static_cast<int>(col), static_cast<int>(col), widths[col]);
    }
    void row_height(int row, double height) { sheet_.set_row_height(row, height); }

private:
    XlsxSheet sheet_;
};

// The longest 64-bit value takes 20 characters with its sign, so 24 bytes suffice and the error
// code of to_chars needs no check. The end pointer marks the length, as no terminator is written.
void append_number(std::string& out, std::int64_t value) {
    char buffer[24];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

// Digits follow each other without a separator: 1, 5 and 8 give "158". An empty selection gives an
// empty text.
std::string selection_text(const DigitSelection& selection) {
    std::string out;
    for (int i = 0; i < selection.size; ++i)
        append_number(out, selection.digits[i]);
    return out;
}

// Takes an index into analysis_periods, not a number of draws: index 1 gives "100期".
std::string period_text(int period_index) {
    std::string out;
    append_number(out, analysis_periods[period_index]);
    return out + "期";
}

const char* verdict(bool hit) {
    return hit ? "命中" : "未命中";
}

// Columns E to I (or J to N): the three shown selections, their join and the verdict.
void write_selections(Sheet& sheet, int row, int first_col, const DrawValidations& v, SelectionKind kind,
                      int period_index, CodeMode mode, XlsxFormat format) {
    // Selections 158, 027 and 346 become "158/027/346". With first_col 4 they fill columns 4 to 6,
    // the join goes to 7 and the verdict to 8.
    std::string joined;
    for (int p = 0; p < shown_positions; ++p) {
        const std::string digits = selection_text(v.selection(kind, period_index, mode, p));
        sheet.text(row, first_col + p, digits, format);
        if (p > 0)
            joined += '/';
        joined += digits;
    }
    sheet.text(row, first_col + shown_positions, joined, format);
    sheet.text(row, first_col + shown_positions + 1, verdict(v.hit(kind, period_index, mode)), format);
}

// "百位热码", "十位热码", "个位热码": one heading per shown position.
void append_selection_headings(std::vector<std::string>& names, LotteryKind kind, const std::string& word) {
    for (int p = 0; p < shown_positions; ++p)
        names.push_back(utf8(digit_positions(kind).at(p)) + word);
}

// Hot and cold results of one combination share a row: columns 0 to 3 identify it, 4 to 8 are hot
// and 9 to 13 cold.
void write_detail_sheet(XlsxWorkbook& book, const ValidationRun& run, const Styles& styles) {
    const bool cold = run.validate_cold;
    Sheet sheet(book, QStringLiteral("逐期验证结果"));
    sheet.row_height(0, title_row_height);
    sheet.merged(0, 9, kind_text(run.kind) + QStringLiteral("历史验证结果"), styles.title);
    sheet.merged(1, cold ? 15 : 9, QStringLiteral("验证时间：") + run.timestamp);
    std::vector<std::string> names{"期号", "开奖号码", "分析期数", "码数"};
    append_selection_headings(names, run.kind, "热码");
    names.insert(names.end(), {"热码组合", cold ? "热码命中" : "是否命中"});
    // One width per heading: nine here, and five more of each when cold results are added.
    std::vector<double> widths{12, 12, 12, 10, 15, 15, 15, 25, 12};
    if (cold) {
        append_selection_headings(names, run.kind, "冷码");
        names.insert(names.end(), {"冷码组合", "冷码命中"});
        widths.insert(widths.end(), {15, 15, 15, 25, 12});
    }
    sheet.headings(2, names, styles.header);
    sheet.widths(widths);

    // Converted once, as these few texts recur in row after row. The modes are looked up by
    // code_mode_index, which must therefore number them in the order of all_code_modes.
    const std::array<std::string, 3> periods{period_text(0), period_text(1), period_text(2)};
    const std::array<std::string, 2> modes{utf8(code_mode_text(all_code_modes[0])),
                                           utf8(code_mode_text(all_code_modes[1]))};
    int row = 3;
    for (const DrawValidation& draw : run.results.results) {
        // A skipped draw does not advance the row, so it leaves no gap.
        if (draw.validations.empty())
            continue;
        // Kept as text so that a draw of 0, 0, 5 shows as "005" and not as 5.
        std::string digits;
        for (int p = 0; p < shown_positions; ++p)
            append_number(digits, draw.codes.value(p));
        const DrawValidations& v = draw.validations;
        // The period is the outer loop here, so both modes of 30 come before those of 100; the
        // summary sheet nests them the other way round.
        for (int w = 0; w < analysis_period_count; ++w)
            for (CodeMode mode : all_code_modes) {
                // The hot verdict also colours the four identifying cells, while the cold verdict
                // colours just its own five. A miss looks the same for both.
                XlsxFormat hot = v.hit(SelectionKind::Hot, w, mode) ? styles.hit : styles.miss;
                sheet.number(row, 0, static_cast<double>(draw.issue), hot);
                sheet.text(row, 1, digits, hot);
                sheet.text(row, 2, periods[w], hot);
                sheet.text(row, 3, modes[code_mode_index(mode)], hot);
                write_selections(sheet, row, 4, v, SelectionKind::Hot, w, mode, hot);
                if (cold) {
                    XlsxFormat fill = v.hit(SelectionKind::Cold, w, mode) ? styles.cold_hit : styles.miss;
                    write_selections(sheet, row, 9, v, SelectionKind::Cold, w, mode, fill);
                }
                ++row;
            }
    }
}

// Six rows, "3码" then "4码", each over 30, 100 and 300, from `first_row` on.
void write_summary_rows(Sheet& sheet, int first_row, const HitStatistics& statistics, const char* kind_word) {
    int row = first_row;
    for (CodeMode mode : all_code_modes)
        for (int w = 0; w < analysis_period_count; ++w, ++row) {
            // The optional kind word moves the other cells one column to the right, so it must be
            // given exactly when the headings have their type column.
            int col = 0;
            if (kind_word != nullptr)
                sheet.text(row, col++, kind_word);
            const HitCount& count = statistics.at(mode, w);
            sheet.text(row, col++, utf8(code_mode_text(mode)));
            sheet.text(row, col++, period_text(w));
            sheet.number(row, col++, static_cast<double>(count.hit));
            sheet.number(row, col++, static_cast<double>(count.total));
            sheet.text(row, col, utf8(count.rate_text()) + "%");
        }
}

void write_summary_sheet(XlsxWorkbook& book, const ValidationRun& run, const Styles& styles) {
    const bool cold = run.validate_cold;
    Sheet sheet(book, QStringLiteral("统计汇总"));
    sheet.row_height(0, title_row_height);
    sheet.merged(0, cold ? 4 : 3, kind_text(run.kind) + QStringLiteral("历史验证统计汇总"), styles.title);
    std::vector<std::string> names{"码数", "分析期数", "命中期数", "总验证期数", "命中率"};
    std::vector<double> widths{12, 12, 12, 12, 12};
    if (cold) {
        // Heading and width go to the front together, to keep both lists in step with the shifted
        // cells.
        names.insert(names.begin(), "类型");
        widths.insert(widths.begin(), 10);
    }
    sheet.headings(1, names, styles.header);
    sheet.widths(widths);
    write_summary_rows(sheet, 2, run.results.statistics, cold ? "热码" : nullptr);
    // The hot block ends at row 7, so starting at 9 leaves one empty row between the two. If the
    // run carries no cold statistics, the block is written from a default HitStatistics.
    if (cold)
        write_summary_rows(sheet, 9, run.results.cold_statistics.value_or(HitStatistics{}), "冷码");
}

}  // namespace

void write_validation_workbook(const ValidationRun& run, const QString& path) {
    try {
        XlsxWorkbook book(path, XlsxWorkbook::CellOrder::InRowOrder);
        const Styles styles = make_styles(book);
        write_detail_sheet(book, run, styles);
        write_summary_sheet(book, run, styles);
        // Closing frees the writer's workbook, so no sheet or format may be used after this. When
        // an exception skips the call, the destructor frees the book without writing the target.
        book.save();
    } catch (const WorkbookSaveError&) {
        throw;  // it names the file already
    } catch (const CompassError& error) {
        // Failures while building do not name the file, so the path is added here.
        // WorkbookSaveError is itself a CompassError, so its handler must stay first or it would
        // be wrapped and lose its type. Passing both texts to one arg() call keeps a "%2" inside
        // the path from being replaced.
        throw CompassError(QStringLiteral("无法写入文件“%1”：%2").arg(path, error.description()));
    }
}

}  // namespace dc
