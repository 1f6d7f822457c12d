/*
 * Scores a frozen rule on the draws that came after its freeze issue and puts the result into
 * words. A filter rule becomes one ticket set checked against each later draw, while a selection
 * rule is read from a back-test of those draws. Both paths walk from the oldest draw to the newest
 * and hand each one to add_draw, which keeps the totals and the betting evidence in step, before
 * finish copies the closing figures. The order matters, because each draw stores the evidence as
 * it stood at that point.
 */
#include "validation/forward_scoring.h"

#include "common/compass_error.h"
#include "common/decimal_format.h"
#include "stats/tickets/drawn_ticket.h"
#include "stats/tickets/ticket_prizes.h"
#include "stats/tickets/ticket_space.h"
#include "stats/tracking/betting_evidence.h"
#include "validation/validation_engine.h"

#include <algorithm>
#include <cmath>

namespace dc {

namespace {

// Adds one draw, oldest first, to the score and its evidence.
void add_draw(ForwardScore& score, BettingEvidence& evidence, ForwardDraw draw) {
    // A selection that cannot miss, or cannot hit, is no bet: it is listed but proves nothing.
    if (draw.p0 > 0 && draw.p0 < 1)
        evidence.add(draw.hit, draw.p0);
    // Read after the add above, so the figure includes this draw's own result. A draw with p0 of 0
    // or 1 adds nothing and repeats the evidence of the draw before it, yet still counts in the
    // totals below.
    draw.evidence = evidence.evidence();
    score.hits += draw.hit ? 1 : 0;
    score.expected_hits += draw.p0;
    score.stake_yuan += draw.stake_yuan;
    score.prizes_yuan += draw.prize_yuan;
    score.expected_prizes_yuan += draw.expected_prize_yuan;
    score.draws.push_back(std::move(draw));
}

// Runs once after the last add_draw, and also when no draw was scored, so the score then carries
// the figures of untouched evidence.
void finish(ForwardScore& score, const BettingEvidence& evidence) {
    score.evidence = evidence.evidence();
    score.largest_evidence = evidence.largest_evidence();
    score.p_value = evidence.p_value();
    score.reached = evidence.reached();
}

// DrawValidations is addressed by the position of a period in analysis_periods, not by its length:
// 30 gives 0, 100 gives 1 and 300 gives 2.
int period_index(int period) {
    const auto found = std::find(analysis_periods.begin(), analysis_periods.end(), period);
    if (found == analysis_periods.end())
        throw CompassError(QStringLiteral("选号规则的期数%1不是30、100或300").arg(period));
    return static_cast<int>(found - analysis_periods.begin());
}

// The selection of every position, its text as the back-test report writes a selection
// (digits in rank order, "/" between positions), and the bets it makes.
ForwardDraw selection_draw(const DrawValidation& draw, LotteryKind kind, const SelectionRule& rule, int window) {
    const SelectionKind heat = rule.cold ? SelectionKind::Cold : SelectionKind::Hot;
    ForwardDraw scored;
    scored.issue = draw.issue;
    // The bets are every combination of one digit per position, so the sizes multiply: three
    // digits at each of three positions make 27 bets, a p0 of 27 / 1000 = 0.027 and, at 2 yuan a
    // bet, a stake of 54 yuan. One empty position brings the product, and with it p0 and the
    // stake, to 0.
    std::int64_t bets = 1;
    const int positions = position_count(kind);
    for (int p = 0; p < positions; ++p) {
        const DigitSelection digits = draw.validations.selection(heat, window, rule.codes, p);
        if (p > 0)
            scored.selection += u'/';
        for (int i = 0; i < digits.size; ++i)
            append_digit(scored.selection, digits.digits[i]);
        bets *= digits.size;
    }
    scored.hit = draw.validations.hit(heat, window, rule.codes);
    scored.p0 = static_cast<double>(bets) / std::pow(10.0, positions);
    scored.stake_yuan = bet_price_yuan * bets;
    // At most one of the distinct combinations can match the drawn number, so the expected payout
    // is the chance of a hit times a single prize. The prize actually paid is left to the caller,
    // which has the table row.
    scored.expected_prize_yuan = scored.p0 * fixed_prize(kind, PrizeClass::Direct);
    return scored;
}

// The ticket set does not depend on earlier draws, so its chance, stake and expected prize are
// worked out once and repeated for each draw; only the hit and the prize paid differ.
ForwardScore score_filter_forward(const FilterRule& rule, std::int64_t from_issue, const DrawTable& table) {
    const TicketSet set = filter_tickets(rule.conditions);
    const TicketSetSummary summary = summarize(set);
    const int digit_count = ticket_digit_count(set.kind);
    const QString selection = QString::number(summary.bets) + u'注';
    ForwardScore score;
    BettingEvidence evidence;
    // Rows run newest first, so counting down gives issue order: with three later draws the loop
    // visits rows 2, 1 and 0. Testing before the decrement also ends the unsigned index correctly
    // when the count is 0.
    for (std::size_t i = table.count_after(from_issue); i-- > 0;) {
        const DrawRow& row = table.row(i);
        if (!draw_has_digits(row, digit_count))
            continue;
        ForwardDraw draw;
        draw.issue = row.issue();
        draw.selection = selection;
        draw.p0 = summary.win_chance;
        draw.stake_yuan = summary.stake_yuan;
        draw.expected_prize_yuan = summary.expected_prize_yuan;
        if (const std::optional<PrizeClass> prize = ticket_set_win(set, row)) {
            draw.hit = true;
            draw.prize_yuan = draw_prize(set.kind, row, *prize) * set.multiple;
        }
        add_draw(score, evidence, std::move(draw));
    }
    finish(score, evidence);
    return score;
}

}  // namespace

ForwardScore score_rule_forward(const FrozenRule& rule, const DrawTable& table) {
    if (const auto* filter = std::get_if<FilterRule>(&rule.rule))
        return score_filter_forward(*filter, rule.frozen_issue, table);
    // A rule that is not a filter must hold a SelectionRule here; std::get throws for any other
    // alternative.
    return score_selection_forward(rule.kind, std::get<SelectionRule>(rule.rule), rule.frozen_issue, table);
}

ForwardScore score_selection_forward(LotteryKind kind, const SelectionRule& rule, std::int64_t from_issue,
                                     const DrawTable& table) {
    // Resolved before the table is consulted, so an unsupported period throws even when there are
    // no later draws to score.
    const int window = period_index(rule.period);
    ForwardScore score;
    BettingEvidence evidence;
    const std::size_t later = table.count_after(from_issue);
    if (later > 0) {
        // The back-test's own selections, so a scored draw reads exactly as its report does.
        const ValidationReport report =
            perform_historical_validation(table, kind, static_cast<std::int64_t>(later), rule.cold);
        // The report lists the draws newest first, each at its row of the table.
        for (std::size_t i = report.results.size(); i-- > 0;) {
            // The same index addresses the report and the table, which is what lets the prize
            // below come from this draw's own row.
            const DrawValidation& draw = report.results[i];
            // Empty validations mean too few earlier draws for a selection, so no stake is counted
            // either.
            if (draw.validations.empty())
                continue;
            ForwardDraw scored = selection_draw(draw, kind, rule, window);
            if (scored.hit)
                scored.prize_yuan = draw_prize(kind, table.row(i), PrizeClass::Direct);
            add_draw(score, evidence, std::move(scored));
        }
    }
    finish(score, evidence);
    return score;
}

QStringList forward_score_lines(const ForwardScore& score) {
    return {QStringLiteral("已评分%1期，命中%2期，随机期望%3期")
                .arg(score.draws.size())
                .arg(score.hits)
                .arg(format_fixed(score.expected_hits, 2)),
            QStringLiteral("E = %1（最高%2），始终有效的p值 %3")
                .arg(format_fixed(score.evidence, 2), format_fixed(score.largest_evidence, 2),
                     always_valid_p_text(score.p_value)),
            evidence_verdict(score.reached)};
}

QString forward_money_line(const ForwardScore& score) {
    // Guards the divisions by the stake below.
    if (score.stake_yuan <= 0)
        return QStringLiteral("每期买下选号：还没有已评分的开奖");
    const double stake = static_cast<double>(score.stake_yuan);
    // A stake of 540 yuan with 1040 yuan in prizes reads net 500.00 and a return of 192.59%. The
    // sign after %4 and %5 has no digit behind it, so arg leaves it as a literal percent sign.
    return QStringLiteral("每期买下选号：投入%1元，奖金%2元，净%3元，返奖率%4%（随机约%5%）")
        .arg(score.stake_yuan)
        .arg(format_fixed(score.prizes_yuan, 2), format_fixed(score.prizes_yuan - stake, 2),
             format_fixed(score.prizes_yuan / stake * 100, 2),
             format_fixed(score.expected_prizes_yuan / stake * 100, 2));
}

}  // namespace dc
