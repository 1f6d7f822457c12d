/*
 * Turns the scored book into rows of text for the ticket table and the rule table. Each row
 * builder appends its cells in the order of the matching header and has a shorter branch for an
 * entry without a score, padded with empty cells so that the columns still line up. A change to a
 * header therefore needs the same change in both branches of its row. The book and the scores come
 * from one TrackingScores and are paired by index.
 */
#include "app/tracking/tracking_rows.h"

#include "common/decimal_format.h"
#include "draws/issue_calendar.h"
#include "stats/tracking/betting_evidence.h"

namespace dc {

namespace {

QString ticket_numbers_text(const TrackedTicket& ticket) {
    if (ticket.play != TrackedPlay::FilterSet)
        return ticket.numbers;
    // A filtered ticket may hold many numbers, so the cell gives their count and play: a set of 25
    // numbers reads "25注" followed by the play.
    return QStringLiteral("%1注%2").arg(ticket.filtered.numbers.size()).arg(ticket_play_text(ticket.filtered.play));
}

QStringList ticket_row(const TrackedTicket& ticket, const std::optional<TicketScore>& score) {
    QStringList row{kind_text(ticket.kind),
                    issue_text(ticket.issue),
                    tracked_play_text(ticket.play),
                    ticket_numbers_text(ticket),
                    QString::number(ticket.multiple),
                    QString::number(ticket_bets(ticket)),
                    QString::number(ticket_stake_yuan(ticket))};
    // Seven cells are filled by now. The waiting text, two blanks for prize and net, and the time
    // added bring the row to the header's eleven.
    if (!score)
        return row << QStringLiteral("待开奖") << QString() << QString() << ticket.added_at;
    row << (score->winning_bets > 0 ? QStringLiteral("中%1注").arg(score->winning_bets) : QStringLiteral("未中奖"))
        << yuan_text(score->prize_yuan) << yuan_text(score->net_yuan) << ticket.added_at;
    return row;
}

QStringList rule_row(const FrozenRule& rule, const RuleScore& scored, std::size_t rules) {
    QStringList row{frozen_rule_text(rule), kind_text(rule.kind), issue_text(rule.frozen_issue), rule.frozen_at};
    // The reason stands in the verdict column. Four cells, five blanks, the error and one last
    // blank make the eleven of the header.
    if (!scored.score)
        return row << QString() << QString() << QString() << QString() << QString() << scored.error << QString();
    const ForwardScore& score = *scored.score;
    // The verdict in this row comes from the rule's own score, whatever the number of rules. Only
    // the last cell takes that number into account.
    row << QString::number(score.draws.size()) << QString::number(score.hits) << format_fixed(score.expected_hits, 2)
        << format_fixed(score.evidence, 2) << always_valid_p_text(score.p_value) << evidence_verdict(score.reached)
        << always_valid_p_text(corrected_p_value(score.p_value, rules));
    return row;
}

}  // namespace

QStringList ticket_table_header() {
    return {QStringLiteral("彩种"),     QStringLiteral("期号"),     QStringLiteral("玩法"),
            QStringLiteral("号码"),     QStringLiteral("倍数"),     QStringLiteral("注数"),
            QStringLiteral("投入(元)"), QStringLiteral("开奖结果"), QStringLiteral("奖金(元)"),
            QStringLiteral("净(元)"),   QStringLiteral("添加时间")};
}

QList<QStringList> ticket_table_rows(const TrackingScores& scores) {
    QList<QStringList> rows;
    const std::vector<TrackedTicket>& tickets = scores.book.tickets;
    rows.reserve(static_cast<qsizetype>(tickets.size()));
    // A ticket beyond the end of the scores is shown as waiting for its draw, which avoids reading
    // past the vector.
    for (std::size_t i = 0; i < tickets.size(); ++i)
        rows.append(ticket_row(tickets[i], i < scores.ledger.scores.size() ? scores.ledger.scores[i] : std::nullopt));
    return rows;
}

QString corrected_rule_line(const ForwardScore& score, std::size_t rules) {
    // The verdict of this line is derived from the corrected p-value and not from the score's own,
    // so it can differ from the one in the rule's row.
    const double corrected = corrected_p_value(score.p_value, rules);
    return QStringLiteral("同时跟踪%1条规则：按规则数校正后的p值 %2，%3")
        .arg(rules)
        .arg(always_valid_p_text(corrected), evidence_verdict(corrected_evidence(corrected)));
}

QStringList rule_table_header() {
    return {QStringLiteral("规则"),
            QStringLiteral("彩种"),
            QStringLiteral("冻结于"),
            QStringLiteral("冻结时间"),
            QStringLiteral("已评分期数"),
            QStringLiteral("命中"),
            QStringLiteral("随机期望"),
            QStringLiteral("E"),
            QStringLiteral("始终有效p值"),
            QStringLiteral("结论"),
            QStringLiteral("按规则数校正的p值")};
}

QList<QStringList> rule_table_rows(const TrackingScores& scores) {
    QList<QStringList> rows;
    const std::vector<FrozenRule>& rules = scores.book.rules;
    rows.reserve(static_cast<qsizetype>(rules.size()));
    // A rule beyond the end of the scores gets an empty RuleScore, with neither score nor error:
    // its row shows the first four cells and blanks after them. The count passed on is that of all
    // rules in the book, including those that could not be scored.
    for (std::size_t i = 0; i < rules.size(); ++i)
        rows.append(rule_row(rules[i], i < scores.rules.size() ? scores.rules[i] : RuleScore{}, rules.size()));
    return rows;
}

}  // namespace dc
