#include "stats/tickets/ticket_prizes.h"

#include "draws/feed_parser.h"

#include <cmath>
#include <optional>

namespace dc {

namespace {

QString prize_column(LotteryKind kind, PrizeClass prize) {
    switch (prize) {
    case PrizeClass::Direct:
        if (kind == LotteryKind::D3)
            return QStringLiteral("单选金额");
        return kind == LotteryKind::P3 ? QStringLiteral("直选金额") : QStringLiteral("单注奖金");
    case PrizeClass::GroupThree: return QStringLiteral("组三金额");
    case PrizeClass::GroupSix: return QStringLiteral("组六金额");
    }
    return {};
}

}  // namespace

double fixed_prize(LotteryKind kind, PrizeClass prize) {
    switch (prize) {
    case PrizeClass::Direct: return kind == LotteryKind::P5 ? fixed_direct_prize_5 : fixed_direct_prize_3;
    case PrizeClass::GroupThree: return fixed_group_three_prize;
    case PrizeClass::GroupSix: return fixed_group_six_prize;
    }
    return 0;
}

double draw_prize(LotteryKind kind, const DrawRow& row, PrizeClass prize) {
    // The columns are looked up by name once per kind and class: a back-test asks per draw.
    static const auto columns = [] {
        std::array<std::array<int, 3>, all_lottery_kinds.size()> found{};
        for (const LotteryKind k : all_lottery_kinds)
            for (const PrizeClass p : {PrizeClass::Direct, PrizeClass::GroupThree, PrizeClass::GroupSix})
                found[static_cast<std::size_t>(k)][static_cast<std::size_t>(p)] =
                    static_cast<int>(column_names(k).indexOf(prize_column(k, p)));
        return found;
    }();
    const int column = columns[static_cast<std::size_t>(kind)][static_cast<std::size_t>(prize)];
    if (column >= 0 && column < row.field_count()) {
        // Read as the feed's numbers are; a placeholder ("-", "无") or a nought pays the fixed prize.
        if (const std::optional<double> own = parse_feed_number(row.field(column));
            own && *own > 0 && std::isfinite(*own))
            return *own;
    }
    return fixed_prize(kind, prize);
}

}  // namespace dc
