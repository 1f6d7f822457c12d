/*
 * Words the omission view as two tables: a summary with one row per position and digit, and a
 * trend with one row per draw. Trend columns run in three blocks: issue and drawn number, ten
 * digits for each position, then the indicators. Header, cells and the column helpers each work
 * out this layout for themselves, so they must be changed together.
 */
#include "stats/omission_table.h"

namespace dc {

QString omission_heading(const OmissionView& view) {
    return QStringLiteral("%1\u3000最近%2期").arg(kind_text(view.kind)).arg(view.range_rows());
}

const QStringList& omission_table_header() {
    static const QStringList header{QStringLiteral("位置"),           QStringLiteral("号码"),
                                    QStringLiteral("出现次数"),       QStringLiteral("当前遗漏"),
                                    QStringLiteral("本期段最大遗漏"), QStringLiteral("历史最大遗漏")};
    return header;
}

QStringList omission_table_cells(const OmissionView& view, int position, int digit) {
    // A position outside the view throws here; the digit is not checked and must be 0 to 9.
    const PositionOmission& stats = view.positions.at(static_cast<std::size_t>(position));
    return {digit_positions(view.kind)[position],      QString::number(digit),
            QString::number(stats.appearances[digit]), QString::number(stats.current[digit]),
            QString::number(stats.range_max[digit]),   QString::number(stats.history_max[digit])};
}

QStringList trend_table_header(LotteryKind kind) {
    QStringList header{QStringLiteral("期号"), QStringLiteral("开奖号码")};
    // Position outside, digit inside: the order trend_digit_column counts on.
    for (const QString& position : digit_positions(kind))
        for (int d = 0; d < digits_per_position; ++d)
            header << position + QString::number(d);
    for (const Indicator indicator : all_indicators)
        header << indicator_name(indicator);
    return header;
}

int trend_digit_column(int position, int digit) {
    // Digit 4 of the second position (position 1) is column 2 + 10 + 4 = 16.
    return trend_lead_columns + position * digits_per_position + digit;
}

int trend_shape_column(int positions) {
    // Three positions put the first shape column at 2 + 30 = 32, five at 52.
    return trend_lead_columns + positions * digits_per_position;
}

QString trend_cell_text(const TrendRow& row, int position, int digit) {
    const auto p = static_cast<std::size_t>(position);
    // A missing digit is stored as -1 and matches no column, so the whole block of that position
    // then shows omissions.
    return row.drawn[p] == digit ? QString::number(digit) : QString::number(row.omission[p][digit]);
}

QString trend_shape_text(const TrendRow& row, int positions, Indicator indicator) {
    // The drawn array has room for max_positions; only the first `positions` entries belong to the
    // draw, and the rest, left at 0, would otherwise count as digits.
    return indicator_text(indicator, DigitTuple(row.drawn.data(), static_cast<std::size_t>(positions)));
}

QStringList trend_table_cells(const OmissionView& view, std::size_t index) {
    const TrendRow& row = view.trend.at(index);
    const int positions = static_cast<int>(view.positions.size());
    QStringList cells{QString::number(row.issue), row.drawn_text(positions)};
    // The same nesting as in trend_table_header, so each cell lands under its heading.
    for (int p = 0; p < positions; ++p)
        for (int d = 0; d < digits_per_position; ++d)
            cells << trend_cell_text(row, p, d);
    for (const Indicator indicator : all_indicators)
        cells << trend_shape_text(row, positions, indicator);
    return cells;
}

}  // namespace dc
