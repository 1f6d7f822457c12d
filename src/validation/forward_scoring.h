#pragma once

#include "draws/draw_table.h"
#include "stats/tracking/tracked_rule.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace dc {

// A frozen rule scored on the draws of its kind after the issue it was frozen at.

// One scored draw.
struct ForwardDraw {
    std::int64_t issue = 0;
    // The rule's selection for this draw, taken from the draws before it: each position's
    // digits in rank order, the positions joined by "/" ("123/456/789"); for a filter
    // rule "{n}注".
    QString selection;
    bool hit = false;
    double p0 = 0;                // the chance of a hit: product of the selection sizes / 10^k, or the filter's share
    std::int64_t stake_yuan = 0;  // buying the selection once: 2 yuan a bet
    double prize_yuan = 0;        // the draw's own prize when its column holds one, else the fixed prize
    double expected_prize_yuan = 0;  // what chance pays the selection at the fixed prizes
    double evidence = 1;             // E after this draw
};

struct ForwardScore {
    std::vector<ForwardDraw> draws;  // oldest first
    std::int64_t hits = 0;
    double expected_hits = 0;  // the sum of p0
    double evidence = 1;       // E after the newest scored draw
    double largest_evidence = 1;
    double p_value = 1;    // always valid: min(1, 1 / largest E)
    bool reached = false;  // E has reached 20
    std::int64_t stake_yuan = 0;
    double prizes_yuan = 0;
    double expected_prizes_yuan = 0;
};

// Scores `rule` on every draw of `table` (its kind's) whose issue comes after the freeze
// issue, in issue order. A draw with too few draws before it for the back-test to count
// it, or without usable digits, is left out. Throws CompassError when the table's digits
// cannot be used, as the back-test does.
ForwardScore score_rule_forward(const FrozenRule& rule, const DrawTable& table);

// The same for a rule named by its text on the command line, from the draws after `from_issue`.
ForwardScore score_selection_forward(LotteryKind kind, const SelectionRule& rule, std::int64_t from_issue,
                                     const DrawTable& table);

// What the tab and the command line print for a score:
// "已评分{n}期，命中{h}期，随机期望{x}期",
// "E = {e}（最高{m}），始终有效的p值 {p}",
// and the verdict.
QStringList forward_score_lines(const ForwardScore& score);

// What buying the selection on every scored draw would have cost and paid, beside chance:
// "每期买下选号：投入{s}元，奖金{p}元，净{n}元，返奖率{r}%（随机约{e}%）"; nothing scored
// yet reads "每期买下选号：还没有已评分的开奖".
QString forward_money_line(const ForwardScore& score);

}  // namespace dc
