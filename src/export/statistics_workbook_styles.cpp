/*
 * Builds the set of cell formats for the statistics workbook. Each look is described by a chain of
 * CellStyle setters on a temporary, and make_format turns the result into a format registered with
 * the given workbook, so the returned set may only be used for cells of that workbook. Sheet code
 * asks digit_row for the trio matching a digit's class.
 */
#include "export/statistics_workbook_styles.h"

#include <cstdint>
#include <optional>

namespace dc {
namespace {

enum class Alignment { Default, Centred, Left, LeftWrapped };

// A "微软雅黑" cell style, bordered and centred unless told otherwise.
class CellStyle {
public:
    // These settings are a starting point: the chained calls only change what differs, and for the
    // same property the last call wins.
    explicit CellStyle(double font_size) {
        style_.font_name = "微软雅黑";
        style_.font_size = font_size;
        style_.thin_border = true;
        style_.alignment = XlsxStyle::Alignment::Centred;
    }
    CellStyle& bold_font() {
        style_.bold = true;
        return *this;
    }
    CellStyle& coloured(std::uint32_t colour) {
        style_.font_colour = colour;
        return *this;
    }
    // Passing nullopt removes any fill, which lets make_digit_row serve the unfilled class through
    // the same chain.
    CellStyle& filled(std::optional<std::uint32_t> colour) {
        style_.fill = colour;
        return *this;
    }
    CellStyle& borderless() {
        style_.thin_border = false;
        return *this;
    }
    // Sets alignment and wrapping together, so a later call replaces both: Left after LeftWrapped
    // turns wrapping off. Default also gives up the vertical centring that comes with a set
    // alignment.
    CellStyle& aligned(Alignment how) {
        style_.alignment = how == Alignment::Default   ? XlsxStyle::Alignment::Default
                           : how == Alignment::Centred ? XlsxStyle::Alignment::Centred
                                                       : XlsxStyle::Alignment::Left;
        style_.wrapped = how == Alignment::LeftWrapped;
        return *this;
    }

    const XlsxStyle& style() const { return style_; }

private:
    XlsxStyle style_;
};

XlsxFormat make_format(XlsxWorkbook& workbook, const CellStyle& style) {
    return workbook.add_format(style.style());
}

// The braces fill DigitRow by position, so their order must stay emphasised, plain, remark.
StatisticsWorkbookStyles::DigitRow make_digit_row(XlsxWorkbook& workbook, std::optional<std::uint32_t> fill) {
    return {make_format(workbook, CellStyle(10).bold_font().filled(fill)),
            make_format(workbook, CellStyle(10).filled(fill)),
            make_format(workbook, CellStyle(9).filled(fill).aligned(Alignment::Left))};
}

}  // namespace

const StatisticsWorkbookStyles::DigitRow& StatisticsWorkbookStyles::digit_row(DigitClass digit) const {
    switch (digit) {
    case DigitClass::Hot: return hot;
    case DigitClass::Cold: return cold;
    case DigitClass::Other: break;
    }
    return other;
}

StatisticsWorkbookStyles make_statistics_workbook_styles(XlsxWorkbook& workbook) {
    StatisticsWorkbookStyles styles;
    styles.title = make_format(workbook, CellStyle(14).bold_font().coloured(0xFFFFFF).filled(0x366092).borderless());
    styles.timestamp = make_format(workbook, CellStyle(10).borderless().aligned(Alignment::Default));
    styles.header = make_format(workbook, CellStyle(11).bold_font().filled(0xD9E1F2));
    styles.period = make_format(workbook, CellStyle(11).bold_font());
    styles.combination = make_format(workbook, CellStyle(11).bold_font().coloured(0xFF0000));
    styles.hot_codes = make_format(workbook, CellStyle(10).aligned(Alignment::LeftWrapped));
    styles.position = make_format(workbook, CellStyle(10).bold_font());
    styles.hot = make_digit_row(workbook, 0xFFE699);
    styles.cold = make_digit_row(workbook, 0xBDD7EE);
    styles.other = make_digit_row(workbook, std::nullopt);
    return styles;
}

}  // namespace dc
