#pragma once

#include "draws/draw_table.h"
#include "stats/tickets/ticket_filter.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace dc {

// The tickets a player bought and follows in "投注跟踪": each one entry of the ledger,
// scored once its kind's table holds the draw it was bought for.

// How the entry is played. 直选单式 "123" / "12345": one bet. 直选复式 "13/579/02": every
// combination of the positions' digits. 组三 "0145": every pair of its digits, one of
// them twice, n(n−1) bets. 组六 "0145": every three of its digits, C(n,3) bets. 缩水选号:
// the tickets "选号缩水" kept, as they were when added. 组三 and 组六 are 3D and P3 only.
enum class TrackedPlay { DirectSingle, DirectCompound, GroupThree, GroupSix, FilterSet };
inline constexpr std::array<TrackedPlay, 5> all_tracked_plays{TrackedPlay::DirectSingle, TrackedPlay::DirectCompound,
                                                              TrackedPlay::GroupThree, TrackedPlay::GroupSix,
                                                              TrackedPlay::FilterSet};

// "直选单式", "直选复式", "组三", "组六", "缩水选号": the list's and the file's text.
QString tracked_play_text(TrackedPlay play);
std::optional<TrackedPlay> tracked_play_from_text(QStringView text);

inline constexpr int min_ticket_multiple = 1;
inline constexpr int max_ticket_multiple = 99;

struct TrackedTicket {
    std::int64_t id = 0;  // given by the tracking file, unique within it
    LotteryKind kind = LotteryKind::D3;
    std::int64_t issue = 0;  // the draw it was bought for, as typed (either issue form)
    TrackedPlay play = TrackedPlay::DirectSingle;
    QString numbers;     // as typed, spaces removed; empty for 缩水选号
    TicketSet filtered;  // 缩水选号 only: the tickets, ascending, and their play
    int multiple = 1;    // 倍数
    QString added_at;    // local time, "yyyy-MM-dd HH:mm:ss"
};

// What typing a ticket gives: its bets, or why it cannot be added for the kind ("组三需要
// 至少2个不同的号码", "直选复式需要3个位置，用/分开" …). The multiple is checked too.
struct TicketEntryReading {
    std::int64_t bets = 0;
    std::optional<QString> error;
};
TicketEntryReading read_ticket_entry(LotteryKind kind, TrackedPlay play, const QString& numbers, int multiple);
// 缩水选号 is added from a set, not typed: refused when the set holds no ticket.
TicketEntryReading read_filter_set_entry(const TicketSet& set, int multiple);

// The numbers as the ledger keeps them: spaces removed, a full-width slash "／" read as "/".
QString plain_ticket_numbers(const QString& numbers);

// The entry's bets, its stake (2 yuan × bets × multiple), and what chance returns on it at
// the fixed prizes (the bets' chance of winning times the prize, times the multiple).
std::int64_t ticket_bets(const TrackedTicket& ticket);
std::int64_t ticket_stake_yuan(const TrackedTicket& ticket);
double ticket_expected_prize_yuan(const TrackedTicket& ticket);

// "共{bets}注，投入{stake}元" while typing, or the reason the ticket is refused.
QString ticket_entry_line(const TicketEntryReading& reading, int multiple);

// The entry against its draw: the winning bets (at most one bet of an entry can win; a
// multiple pays it that many times), the prize (the draw's own prize per bet when its
// column holds a positive number, the fixed prize otherwise) and the net.
struct TicketScore {
    std::int64_t winning_bets = 0;
    double prize_yuan = 0;
    double net_yuan = 0;
};
TicketScore score_ticket(const TrackedTicket& ticket, const DrawRow& draw);

// The draw of `table` whose issue names the same draw as `issue` (either issue form), or null.
const DrawRow* find_draw(const DrawTable& table, std::int64_t issue);

}  // namespace dc
