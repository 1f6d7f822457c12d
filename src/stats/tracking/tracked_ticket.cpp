/*
 * Names the plays, cleans and checks what was typed, and works out a ticket's bets, stake and
 * expected prize. Typed numbers go through plain_ticket_numbers and then read_entry_digits both
 * when an entry is checked and when its bets are counted, so the two agree. A 缩水选号 entry skips
 * that path, and its bets are the size of its set.
 */
#include "stats/tracking/tracked_ticket.h"

#include "stats/tickets/ticket_prizes.h"
#include "stats/tickets/ticket_space.h"
#include "stats/tracking/ticket_entry_digits.h"

namespace dc {

namespace {

QString refused_multiple() {
    return QStringLiteral("倍数需要在%1-%2之间").arg(min_ticket_multiple).arg(max_ticket_multiple);
}

}  // namespace

QString tracked_play_text(TrackedPlay play) {
    switch (play) {
    case TrackedPlay::DirectSingle: return QStringLiteral("直选单式");
    case TrackedPlay::DirectCompound: return QStringLiteral("直选复式");
    case TrackedPlay::GroupThree: return QStringLiteral("组三");
    case TrackedPlay::GroupSix: return QStringLiteral("组六");
    case TrackedPlay::FilterSet: return QStringLiteral("缩水选号");
    }
    return {};
}

// Compares with tracked_play_text itself, so the two directions cannot drift apart. The match is
// exact; any other text gives nothing.
std::optional<TrackedPlay> tracked_play_from_text(QStringView text) {
    for (const TrackedPlay play : all_tracked_plays)
        if (text == tracked_play_text(play))
            return play;
    return std::nullopt;
}

// Cleaning text that is already clean changes nothing, so stored numbers can pass through here
// again. Characters other than spaces and the full-width slash are kept, leaving read_entry_digits
// to refuse them.
QString plain_ticket_numbers(const QString& numbers) {
    QString plain;
    plain.reserve(numbers.size());
    for (const QChar c : numbers) {
        if (c.isSpace())
            continue;
        // A Chinese input method types the full-width slash.
        plain += c == QChar(0xff0f) ? QChar(u'/') : c;
    }
    return plain;
}

TicketEntryReading read_ticket_entry(LotteryKind kind, TrackedPlay play, const QString& numbers, int multiple) {
    if (play == TrackedPlay::FilterSet)
        return {0, QStringLiteral("缩水选号从“选号缩水”的结果加入，无需输入号码")};
    const EntryDigits entry = read_entry_digits(kind, play, plain_ticket_numbers(numbers));
    if (entry.error)
        return {0, entry.error};
    // The numbers are checked before the multiple, so when both are wrong the reason given is
    // about the numbers.
    if (multiple < min_ticket_multiple || multiple > max_ticket_multiple)
        return {0, refused_multiple()};
    return {entry.bets, std::nullopt};
}

TicketEntryReading read_filter_set_entry(const TicketSet& set, int multiple) {
    if (set.numbers.empty())
        return {0, QStringLiteral("缩水结果中没有号码")};
    if (multiple < min_ticket_multiple || multiple > max_ticket_multiple)
        return {0, refused_multiple()};
    return {static_cast<std::int64_t>(set.numbers.size()), std::nullopt};
}

std::int64_t ticket_bets(const TrackedTicket& ticket) {
    if (ticket.play == TrackedPlay::FilterSet)
        return static_cast<std::int64_t>(ticket.filtered.numbers.size());
    // A ticket the file holds but the entry would refuse buys nothing.
    return read_entry_digits(ticket.kind, ticket.play, plain_ticket_numbers(ticket.numbers)).bets;
}

std::int64_t ticket_stake_yuan(const TrackedTicket& ticket) {
    // 组六 0145 holds 4 bets; at 2 yuan and a multiple of 3 the stake is 24 yuan.
    return bet_price_yuan * ticket_bets(ticket) * ticket.multiple;
}

double ticket_expected_prize_yuan(const TrackedTicket& ticket) {
    const double bets = static_cast<double>(ticket_bets(ticket));
    const double multiple = ticket.multiple;
    // The number of equally likely draws in order, which the winning ones are divided by.
    const double tuples = static_cast<double>(digit_tuple_count(ticket_digit_count(ticket.kind)));
    switch (ticket.play) {
    case TrackedPlay::DirectSingle:
    case TrackedPlay::DirectCompound: return bets / tuples * fixed_prize(ticket.kind, PrizeClass::Direct) * multiple;
    // A group bet wins on several orders of its digits: 1 1 4 can be drawn in three orders and 0 1
    // 4 in six. Each bet is therefore weighted by its tuples, while a direct bet covers just one.
    case TrackedPlay::GroupThree: return bets * group_three_tuples / tuples * fixed_group_three_prize * multiple;
    case TrackedPlay::GroupSix: return bets * group_six_tuples / tuples * fixed_group_six_prize * multiple;
    case TrackedPlay::FilterSet: {
        // The ticket's own multiple, not the one the filter had when the set was made.
        TicketSet set = ticket.filtered;
        // Set on a copy, as summarize takes the multiple from the set and the ticket must stay as
        // it is.
        set.multiple = ticket.multiple;
        return summarize(set).expected_prize_yuan;
    }
    }
    return 0;
}

QString ticket_entry_line(const TicketEntryReading& reading, int multiple) {
    if (reading.error)
        return *reading.error;
    // The multiple is not checked here, so pass the one the reading was made with. 12 bets at a
    // multiple of 2 read as 共12注，投入48元.
    return QStringLiteral("共%1注，投入%2元").arg(reading.bets).arg(bet_price_yuan * reading.bets * multiple);
}

}  // namespace dc
