#include "stats/tracking/ticket_entry_digits.h"

#include "stats/tickets/ticket_space.h"

#include <bit>

namespace dc {

namespace {

EntryDigits refused(QString reason) {
    EntryDigits entry;
    entry.error = std::move(reason);
    return entry;
}

QString not_a_digit(QChar c) {
    return QStringLiteral("“%1”不是 0-9 中的数字").arg(c);
}

// The digits of `part`, each at most once: a digit typed twice buys no extra bet, so it is
// taken for a typing slip. `owner` names the place in the reason ("组三", "直选复式的十位").
DigitSetReading distinct_digits(QStringView part, const QString& owner) {
    DigitSetReading reading;
    for (const QChar c : part) {
        if (c < u'0' || c > u'9') {
            reading.error = not_a_digit(c);
            return reading;
        }
        const auto bit = static_cast<DigitMask>(1U << (c.unicode() - u'0'));
        if ((reading.digits & bit) != 0) {
            reading.error = QStringLiteral("%1有重复的号码%2").arg(owner, c);
            return reading;
        }
        reading.digits |= bit;
    }
    return reading;
}

EntryDigits direct_single(LotteryKind kind, const QString& numbers) {
    const int count = ticket_digit_count(kind);
    EntryDigits entry;
    // Positions split by "/" are what 直选复式 takes: said so, rather than that "/" is no digit.
    if (numbers.contains(u'/'))
        return refused(QStringLiteral("直选单式不用“/”分开各位；每位多个号码请选直选复式"));
    for (const QChar c : numbers)
        if (c < u'0' || c > u'9')
            return refused(not_a_digit(c));
    if (numbers.size() != count)
        return refused(QStringLiteral("直选单式需要%1位数字").arg(count));
    for (int p = 0; p < count; ++p)
        entry.positions[static_cast<std::size_t>(p)] = static_cast<DigitMask>(1U << (numbers[p].unicode() - u'0'));
    entry.bets = 1;
    return entry;
}

EntryDigits direct_compound(LotteryKind kind, const QString& numbers) {
    const int count = ticket_digit_count(kind);
    const QStringList parts = numbers.split(u'/');
    if (parts.size() != count)
        return refused(QStringLiteral("直选复式需要%1个位置，用/分开").arg(count));
    EntryDigits entry;
    entry.bets = 1;
    for (int p = 0; p < count; ++p) {
        const QString owner = QStringLiteral("直选复式的") + digit_positions(kind).at(p);
        if (parts[p].isEmpty())
            return refused(owner + QStringLiteral("没有号码"));
        const DigitSetReading reading = distinct_digits(parts[p], owner);
        if (reading.error)
            return refused(*reading.error);
        entry.positions[static_cast<std::size_t>(p)] = reading.digits;
        entry.bets *= std::popcount(reading.digits);
    }
    return entry;
}

// 组三 and 组六: `least` different digits at the least; bets from the count n of them.
EntryDigits group(LotteryKind kind, TrackedPlay play, const QString& numbers) {
    const QString name = tracked_play_text(play);
    if (kind == LotteryKind::P5)
        return refused(name + QStringLiteral("只适用于3D和P3"));
    const DigitSetReading reading = distinct_digits(numbers, name);
    if (reading.error)
        return refused(*reading.error);
    const int least = play == TrackedPlay::GroupThree ? 2 : 3;
    const std::int64_t n = std::popcount(reading.digits);
    if (n < least)
        return refused(QStringLiteral("%1需要至少%2个不同的号码").arg(name).arg(least));
    EntryDigits entry;
    entry.digits = reading.digits;
    // 组三: an ordered pair, the first digit twice; 组六: any three of the n.
    entry.bets = play == TrackedPlay::GroupThree ? n * (n - 1) : n * (n - 1) * (n - 2) / 6;
    return entry;
}

}  // namespace

EntryDigits read_entry_digits(LotteryKind kind, TrackedPlay play, const QString& numbers) {
    if (numbers.isEmpty())
        return refused(QStringLiteral("请输入号码"));
    switch (play) {
    case TrackedPlay::DirectSingle: return direct_single(kind, numbers);
    case TrackedPlay::DirectCompound: return direct_compound(kind, numbers);
    case TrackedPlay::GroupThree:
    case TrackedPlay::GroupSix: return group(kind, play, numbers);
    case TrackedPlay::FilterSet: break;
    }
    return refused(QStringLiteral("缩水选号没有可输入的号码"));
}

}  // namespace dc
