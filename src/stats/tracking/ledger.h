#pragma once

#include "draws/draw_table.h"
#include "stats/tracking/tracked_ticket.h"

#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace dc {

// The whole ledger of tracked tickets scored against the tables there are.

// The tables by kind, in all_lottery_kinds order; null where a kind has none.
using TablesByKind = std::array<DrawTablePtr, all_lottery_kinds.size()>;

struct LedgerTotals {
    std::int64_t scored_entries = 0;
    std::int64_t pending_entries = 0;     // 待开奖
    std::int64_t stake_yuan = 0;          // of the scored entries
    std::int64_t pending_stake_yuan = 0;  // of those still waiting
    double prizes_yuan = 0;
    double net_yuan = 0;
    double return_rate = 0;           // prizes / stake, 0 with no stake
    double expected_prizes_yuan = 0;  // what chance returns on the scored entries
    double expected_net_yuan = 0;
};

// One scored entry on the chart: the net so far and what chance expected so far.
struct LedgerPoint {
    std::int64_t issue = 0;  // the entry's, as typed
    double net_yuan = 0;
    double expected_net_yuan = 0;
};

struct LedgerScores {
    std::vector<std::optional<TicketScore>> scores;  // per ticket, in the given order; empty = 待开奖
    LedgerTotals totals;
    std::vector<LedgerPoint> cumulative;  // the scored entries by draw, oldest first
};

LedgerScores score_ledger(const std::vector<TrackedTicket>& tickets, const TablesByKind& tables);

// Yuan as the ledger writes them, with fen ("1040.00"): a draw's own prize may hold them.
QString yuan_text(double yuan);

// The totals as the tab and the command line show them:
// "已开奖{n}笔：投入{s}元，奖金{p}元，净{net}元，返奖率{r}%",
// "按随机期望：奖金{e}元，净{en}元（返奖率约{er}%）", and "待开奖{m}笔，投入{ps}元" when any wait.
QStringList ledger_total_lines(const LedgerTotals& totals);

}  // namespace dc
