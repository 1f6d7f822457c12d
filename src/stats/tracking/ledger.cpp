/*
 * Scores tracked tickets against the draw tables and adds them up, beside what chance would have
 * returned. One pass in the given order scores each ticket and splits it into pending or scored
 * totals. The scored ones are then sorted by draw for the running chart line, referring back to
 * tickets and scores by index, so those two vectors have to stay aligned. The text lines are made
 * from the totals alone.
 */
#include "stats/tracking/ledger.h"

#include "common/decimal_format.h"
#include "draws/issue_calendar.h"

#include <algorithm>

namespace dc {

namespace {

// `ticket` is an index into both the tickets and the scores; the expected prize is kept so that
// the chart need not work it out again.
struct ScoredEntry {
    std::size_t ticket = 0;
    double expected_prize_yuan = 0;
};

// An empty result means the ticket still waits: either its kind has no table or the table lacks
// its draw.
std::optional<TicketScore> score_if_drawn(const TrackedTicket& ticket, const TablesByKind& tables) {
    const DrawTablePtr& table = tables[static_cast<std::size_t>(ticket.kind)];
    if (table == nullptr)
        return std::nullopt;
    const DrawRow* draw = find_draw(*table, ticket.issue);
    if (draw == nullptr)
        return std::nullopt;
    return score_ticket(ticket, *draw);
}

// The running net and expected net, by draw; tickets of one draw in the order given.
std::vector<LedgerPoint> cumulative_points(const std::vector<TrackedTicket>& tickets,
                                           const std::vector<std::optional<TicketScore>>& scores,
                                           std::vector<ScoredEntry> scored) {
    // Sorting by issue_key and not by the issue as typed sets the draw order; the stable sort
    // keeps tickets with equal keys in their given order.
    std::stable_sort(scored.begin(), scored.end(), [&tickets](const ScoredEntry& a, const ScoredEntry& b) {
        return issue_key(tickets[a.ticket].issue) < issue_key(tickets[b.ticket].issue);
    });
    std::vector<LedgerPoint> points;
    points.reserve(scored.size());
    double net = 0;
    double expected_net = 0;
    for (const ScoredEntry& entry : scored) {
        const TrackedTicket& ticket = tickets[entry.ticket];
        // The score holds a value here because only scored tickets are put in `scored`. Nets of -2
        // and then 1038 give points at -2 and 1036.
        net += scores[entry.ticket]->net_yuan;
        // An entry that stakes 20 yuan and expects 10.4 back moves this line by -9.6. Its last
        // point matches totals.expected_net_yuan, apart from rounding.
        expected_net += entry.expected_prize_yuan - static_cast<double>(ticket_stake_yuan(ticket));
        points.push_back({ticket.issue, net, expected_net});
    }
    return points;
}

}  // namespace

LedgerScores score_ledger(const std::vector<TrackedTicket>& tickets, const TablesByKind& tables) {
    LedgerScores ledger;
    ledger.scores.reserve(tickets.size());
    std::vector<ScoredEntry> scored;
    LedgerTotals& totals = ledger.totals;
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        const TrackedTicket& ticket = tickets[i];
        // Pushed for pending tickets too, so that scores[i] belongs to tickets[i].
        ledger.scores.push_back(score_if_drawn(ticket, tables));
        const std::int64_t stake = ticket_stake_yuan(ticket);
        if (!ledger.scores.back()) {
            ++totals.pending_entries;
            // Kept apart from the scored stake; otherwise money on undrawn tickets would count as
            // lost in the net and the return rate.
            totals.pending_stake_yuan += stake;
            continue;
        }
        const double expected = ticket_expected_prize_yuan(ticket);
        scored.push_back({i, expected});
        ++totals.scored_entries;
        totals.stake_yuan += stake;
        totals.prizes_yuan += ledger.scores.back()->prize_yuan;
        totals.expected_prizes_yuan += expected;
    }
    totals.net_yuan = totals.prizes_yuan - static_cast<double>(totals.stake_yuan);
    totals.expected_net_yuan = totals.expected_prizes_yuan - static_cast<double>(totals.stake_yuan);
    if (totals.stake_yuan > 0)
        totals.return_rate = totals.prizes_yuan / static_cast<double>(totals.stake_yuan);
    // Runs after the loop because it reads the complete scores; `scored` is moved since nothing
    // uses it afterwards.
    ledger.cumulative = cumulative_points(tickets, ledger.scores, std::move(scored));
    return ledger;
}

QString yuan_text(double yuan) {
    return format_fixed(yuan, 2);
}

QStringList ledger_total_lines(const LedgerTotals& totals) {
    const double stake = static_cast<double>(totals.stake_yuan);
    // The totals hold no expected rate, so it is derived here, with the same 0 for no stake as
    // return_rate.
    const double expected_rate = stake > 0 ? totals.expected_prizes_yuan / stake : 0;
    QStringList lines{
        QStringLiteral("已开奖%1笔：投入%2元，奖金%3元，净%4元，返奖率%5%")
            .arg(totals.scored_entries)
            .arg(totals.stake_yuan)
            .arg(yuan_text(totals.prizes_yuan), yuan_text(totals.net_yuan), format_fixed(totals.return_rate * 100, 2)),
        QStringLiteral("按随机期望：奖金%1元，净%2元（返奖率约%3%）")
            .arg(yuan_text(totals.expected_prizes_yuan), yuan_text(totals.expected_net_yuan),
                 format_fixed(expected_rate * 100, 2))};
    if (totals.pending_entries > 0)
        lines.append(QStringLiteral("待开奖%1笔，投入%2元").arg(totals.pending_entries).arg(totals.pending_stake_yuan));
    return lines;
}

}  // namespace dc
