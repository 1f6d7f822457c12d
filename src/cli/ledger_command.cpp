/*
 * Prints a ledger of the tickets in a tracking file, scored against real draws. The tickets are
 * loaded and filtered first, because the kinds left among them decide which draw tables are
 * needed. A single feed that cannot serve all those kinds is refused before any draws are read.
 * The scores then come back in ticket order, one line is made for each ticket, and the totals
 * follow.
 */
#include "cli/ledger_command.h"

#include "cli/cli_output.h"
#include "cli/draw_source.h"
#include "draws/issue_calendar.h"
#include "history/tracking_file.h"
#include "stats/tracking/ledger.h"

#include <QFileInfo>
#include <algorithm>

namespace dc::cli {
namespace {

// A missing file reads as an empty book, which is right for the tab's first run; here it
// would be a mistyped name answered with a ledger of nothing.
std::vector<TrackedTicket> tickets_of(const LedgerArguments& arguments) {
    // The check has to come before load_tracking_file, which would not report a missing file as an
    // error.
    if (!QFileInfo::exists(arguments.file))
        throw ArgumentRefusal{QStringLiteral("FILE names no tracking file: %1").arg(arguments.file)};
    TrackingLoad load = load_tracking_file(arguments.file);
    if (load.error)
        throw CommandFailure{*load.error};
    std::vector<TrackedTicket> tickets = std::move(load.book.tickets);
    // Filtering here means that everything after it, the totals included, counts only the chosen
    // kind, and that --kind with --feed leaves at most one kind to look up.
    if (arguments.kind)
        std::erase_if(tickets, [&](const TrackedTicket& t) { return t.kind != *arguments.kind; });
    return tickets;
}

std::vector<LotteryKind> kinds_used(const std::vector<TrackedTicket>& tickets) {
    std::vector<LotteryKind> kinds;
    // Walking the fixed list rather than the tickets gives each kind at most once and in a stable
    // order, however often it occurs. An empty book gives no kinds, so no draws are loaded at all.
    for (LotteryKind kind : all_lottery_kinds) {
        if (std::any_of(tickets.begin(), tickets.end(), [kind](const TrackedTicket& t) { return t.kind == kind; }))
            kinds.push_back(kind);
    }
    return kinds;
}

// One feed holds the draws of one kind: the file's tickets must say which, or --kind must.
void refuse_a_feed_of_several_kinds(const LedgerArguments& arguments, const std::vector<LotteryKind>& kinds) {
    // Without a feed file each kind is loaded from the server separately, so several kinds are
    // fine there.
    if (!arguments.source.feed_file || kinds.size() < 2)
        return;
    QStringList names;
    for (LotteryKind kind : kinds)
        names << kind_text(kind);
    throw ArgumentRefusal{QStringLiteral("--kind is required with --feed: %1 holds tickets of %2")
                              .arg(arguments.file, names.join(QStringLiteral(", ")))};
}

TablesByKind tables_of(const DrawSource& source, const std::vector<LotteryKind>& kinds) {
    // The array is indexed by the enum's numeric value. Kinds without a ticket keep their empty
    // entry and cost no download.
    TablesByKind tables{};
    for (LotteryKind kind : kinds)
        tables[static_cast<std::size_t>(kind)] = std::make_shared<const DrawTable>(load_draw_table(source, kind));
    return tables;
}

// "3D 2024002 直选单式 123 2倍，投入4元：中奖1注，奖金2080.00元，净2076.00元", or "…：待开奖".
QString ticket_line(const TrackedTicket& ticket, const std::optional<TicketScore>& score) {
    const QString numbers =
        ticket.play == TrackedPlay::FilterSet ? QStringLiteral("共%1注").arg(ticket_bets(ticket)) : ticket.numbers;
    // The first arg() call fills %1 to %4 together; each later one takes the lowest marker left,
    // so the multiple must come before the stake.
    const QString entry =
        QStringLiteral("%1 %2 %3 %4 %5倍，投入%6元：")
            .arg(kind_text(ticket.kind), issue_text(ticket.issue), tracked_play_text(ticket.play), numbers)
            .arg(ticket.multiple)
            .arg(ticket_stake_yuan(ticket));
    if (!score)
        return entry + QStringLiteral("待开奖");
    return entry + QStringLiteral("中奖%1注，奖金%2元，净%3元")
                       .arg(score->winning_bets)
                       .arg(yuan_text(score->prize_yuan), yuan_text(score->net_yuan));
}

}  // namespace

int run_ledger_command(const LedgerArguments& arguments) {
    const std::vector<TrackedTicket> tickets = tickets_of(arguments);
    const std::vector<LotteryKind> kinds = kinds_used(tickets);
    refuse_a_feed_of_several_kinds(arguments, kinds);
    // tables_of runs only after the refusal above, so a feed, which may be standard input, is
    // loaded at most once.
    const LedgerScores scores = score_ledger(tickets, tables_of(arguments.source, kinds));
    QStringList lines;
    // Scores are matched to tickets by index alone, so the list must not be reordered or filtered
    // after scoring.
    for (std::size_t i = 0; i < tickets.size(); ++i)
        lines << ticket_line(tickets[i], scores.scores[i]);
    lines += ledger_total_lines(scores.totals);
    print_out(lines.join(u'\n') + u'\n');
    return exit_done;
}

}  // namespace dc::cli
