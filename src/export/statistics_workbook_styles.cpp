#include "export/statistics_workbook_styles.h"

#include <cstdint>
#include <optional>

namespace dc {
namespace {

enum class Alignment { Default, Centred, Left, LeftWrapped };

// A "微软雅黑" cell format, bordered and centred unless told otherwise.
struct CellStyle {
    explicit CellStyle(double font_size) : size(font_size) {}
    CellStyle& bold_font() {
        bold = true;
        return *this;
    }
    CellStyle& coloured(std::uint32_t colour) {
        font_colour = colour;
        return *this;
    }
    CellStyle& filled(std::optional<std::uint32_t> colour) {
        fill = colour;
        return *this;
    }
    CellStyle& borderless() {
        border = false;
        return *this;
    }
    CellStyle& aligned(Alignment how) {
        alignment = how;
        return *this;
    }

    double size;
    bool bold = false;
    std::optional<std::uint32_t> font_colour;
    std::optional<std::uint32_t> fill;
    bool border = true;
    Alignment alignment = Alignment::Centred;
};

void apply_alignment(lxw_format* format, Alignment alignment) {
    switch (alignment) {
    case Alignment::Default: return;
    case Alignment::Centred: format_set_align(format, LXW_ALIGN_CENTER); break;
    case Alignment::Left:
    case Alignment::LeftWrapped: format_set_align(format, LXW_ALIGN_LEFT); break;
    }
    format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
    if (alignment == Alignment::LeftWrapped)
        format_set_text_wrap(format);
}

lxw_format* make_format(XlsxWorkbook& workbook, const CellStyle& style) {
    lxw_format* format = workbook.add_format();
    format_set_font_name(format, "微软雅黑");
    format_set_font_size(format, style.size);
    if (style.bold)
        format_set_bold(format);
    if (style.font_colour)
        format_set_font_color(format, *style.font_colour);
    if (style.fill) {
        format_set_pattern(format, LXW_PATTERN_SOLID);
        format_set_bg_color(format, *style.fill);
    }
    if (style.border)
        format_set_border(format, LXW_BORDER_THIN);
    apply_alignment(format, style.alignment);
    return format;
}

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
