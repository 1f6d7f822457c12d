#include "validation/draw_prize.h"

#include "draws/feed_parser.h"

#include <array>
#include <cmath>

namespace dc {

namespace {

// Found by name, so the column follows the kind's field list wherever it stands; once,
// as a whole history's back-test reads it for every draw.
int find_straight_prize_column(LotteryKind kind) {
    switch (kind) {
    case LotteryKind::D3: return static_cast<int>(column_names(kind).indexOf(QStringLiteral("单选金额")));
    case LotteryKind::P3: return static_cast<int>(column_names(kind).indexOf(QStringLiteral("直选金额")));
    case LotteryKind::P5: break;
    }
    return static_cast<int>(column_names(kind).indexOf(QStringLiteral("单注奖金")));
}

int straight_prize_column(LotteryKind kind) {
    static const std::array<int, 3> columns{find_straight_prize_column(LotteryKind::D3),
                                            find_straight_prize_column(LotteryKind::P3),
                                            find_straight_prize_column(LotteryKind::P5)};
    return columns[static_cast<std::size_t>(kind)];
}

}  // namespace

double fixed_straight_prize(LotteryKind kind) {
    return kind == LotteryKind::P5 ? 100000.0 : 1040.0;
}

double straight_numbers(LotteryKind kind) {
    return std::pow(10.0, position_count(kind));
}

double straight_prize(const DrawRow& row, LotteryKind kind) {
    const int column = straight_prize_column(kind);
    // A row read from another file may stop short of the prize columns.
    if (column < row.field_count())
        if (const std::optional<double> own = parse_feed_number(row.field(column)); own && *own > 0.0)
            return *own;
    return fixed_straight_prize(kind);
}

}  // namespace dc
