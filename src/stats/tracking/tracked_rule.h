#pragma once

#include "common/code_mode.h"
#include "draws/lottery_kind.h"
#include "stats/standard_periods.h"
#include "stats/tickets/ticket_filter.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>
#include <variant>

namespace dc {

// A rule frozen at an issue and scored only on the draws after it.

// The periods a selection rule may count over: the back-test's windows.
inline constexpr std::array<int, 3> selection_rule_periods{standard_periods[0], standard_periods[1],
                                                           standard_periods[2]};

// The back-test's selection: the `codes` most (hot) or least (cold) frequent digits of
// each position over the `period` draws before the draw, ranked as the back-test ranks.
struct SelectionRule {
    int period = 30;  // 30, 100 or 300
    CodeMode codes = CodeMode::Three;
    bool cold = false;

    bool operator==(const SelectionRule&) const = default;
};

// A saved "选号缩水" filter, its conditions copied when frozen: changing or deleting the
// saved filter afterwards does not change the rule.
struct FilterRule {
    QString name;
    TicketConditions conditions;
};

struct FrozenRule {
    std::int64_t id = 0;  // given by the tracking file, unique within it
    LotteryKind kind = LotteryKind::D3;
    std::variant<SelectionRule, FilterRule> rule;
    std::int64_t frozen_issue = 0;  // the kind's newest issue when frozen; draws after it are scored
    QString frozen_at;              // local time, "yyyy-MM-dd HH:mm:ss"
};

// "30期3码热码", "100期4码冷码".
QString selection_rule_text(const SelectionRule& rule);
// The rule such a text names (periods 30, 100, 300; 3码 or 4码; 热码 or 冷码), or nothing.
std::optional<SelectionRule> read_selection_rule(QStringView text);

// "30期3码热码" or "缩水：{name}".
QString frozen_rule_text(const FrozenRule& rule);

}  // namespace dc
