/*
 * Checks which tickets survive a set of conditions, how a set's cost and chance are worded, and
 * how typed value and digit sets are read. The filter tests fill a TicketConditions through
 * digits_of and value_slot, run filter_tickets and compare the count or the numbers themselves.
 * The summary test passes such sets on to summarize and its line writers. The last two tests work
 * on text alone and compare each reading with the wanted values or refusal message.
 */
#include "stats/tickets/ticket_filter.h"

#include <gtest/gtest.h>

namespace dc {
namespace {

// TicketConditions::values is indexed by the enumerator's own number.
std::size_t value_slot(Indicator indicator) {
    return static_cast<std::size_t>(indicator);
}

// Sets bit d for digit d, so {1, 2} gives 0b110 = 6. Repeats change nothing and an empty list
// gives 0; the digits must lie in 0-9.
DigitMask digits_of(std::initializer_list<int> digits) {
    DigitMask mask = 0;
    for (const int d : digits)
        mask |= static_cast<DigitMask>(1U << d);
    return mask;
}

// The fields not set here keep their defaults, which restrict nothing: the plain 3D direct case
// below counts all 1000 tickets.
TicketConditions conditions_of(LotteryKind kind, TicketPlay play) {
    TicketConditions conditions;
    conditions.kind = kind;
    conditions.play = play;
    return conditions;
}

TEST(TicketFilterTest, CountsTheGroupNumbersOfADigitSetByForm) {
    // Of the digits 1-4: C(4,3) = 4 组六 numbers and 4 × 3 = 12 组三 ones (the pair, the single).
    TicketConditions conditions = conditions_of(LotteryKind::D3, TicketPlay::Group);
    // kill names the digits to shut out, so the wanted set goes in as its complement. ~ also sets
    // bits above the ten digits, and & all_digits clears them.
    conditions.kill = static_cast<DigitMask>(all_digits & ~digits_of({1, 2, 3, 4}));
    EXPECT_EQ(filter_tickets(conditions).numbers.size(), 16u);
    conditions.values[value_slot(Indicator::Shape)] = {QStringLiteral("组六")};
    EXPECT_EQ(filter_tickets(conditions).numbers, (std::vector<std::int32_t>{123, 124, 134, 234}));
    conditions.values[value_slot(Indicator::Shape)] = {QStringLiteral("组三")};
    EXPECT_EQ(filter_tickets(conditions).numbers.size(), 12u);
    conditions.values[value_slot(Indicator::Shape)] = {QStringLiteral("豹子")};
    // Group play has no 豹子 numbers, so this shape leaves an empty set.
    EXPECT_TRUE(filter_tickets(conditions).numbers.empty());
}

// A ticket must hold every digit in dan and none in kill; 0 in either means no such condition.
struct CountCase {
    const char* name;
    LotteryKind kind;
    TicketPlay play;
    Indicator indicator;  // the one value condition, with `value`
    const char16_t* value;
    DigitMask dan;
    DigitMask kill;
    std::size_t count;
};

TEST(TicketFilterTest, CountsCasesWorkedByHand) {
    const CountCase cases[] = {
        {"every 3D ticket", LotteryKind::D3, TicketPlay::Direct, Indicator::Sum, u"", 0, 0, 1000},
        {"every group number", LotteryKind::P3, TicketPlay::Group, Indicator::Sum, u"", 0, 0, 210},
        {"every P5 ticket", LotteryKind::P5, TicketPlay::Direct, Indicator::Sum, u"", 0, 0, 100000},
        {"sum 0 is 000 alone", LotteryKind::D3, TicketPlay::Direct, Indicator::Sum, u"0", 0, 0, 1},
        {"sum 27 is 999 alone", LotteryKind::D3, TicketPlay::Direct, Indicator::Sum, u"27", 0, 0, 1},
        {"a group number never sums to 0", LotteryKind::D3, TicketPlay::Group, Indicator::Sum, u"0", 0, 0, 0},
        {"P5 豹子", LotteryKind::P5, TicketPlay::Direct, Indicator::Shape, u"豹子", 0, 0, 10},
        // The four equal digits (10), the other (9), where it stands (5).
        {"P5 组选5", LotteryKind::P5, TicketPlay::Direct, Indicator::Shape, u"组选5", 0, 0, 450},
        {"a 胆码 that is killed leaves nothing", LotteryKind::D3, TicketPlay::Direct, Indicator::Sum, u"",
         digits_of({7}), digits_of({7}), 0},
        {"four 胆码 in three digits leave nothing", LotteryKind::D3, TicketPlay::Direct, Indicator::Sum, u"",
         digits_of({1, 2, 3, 4}), 0, 0},
        // 1000 - 9^3 tuples hold a 7; of those without 0 either: 9^3 - 8^3.
        {"胆码 7 without 0", LotteryKind::D3, TicketPlay::Direct, Indicator::Sum, u"", digits_of({7}), digits_of({0}),
         217},
        // 3 odd of 3: 5^3 tuples.
        {"奇偶比 3:0", LotteryKind::D3, TicketPlay::Direct, Indicator::OddEven, u"3:0", 0, 0, 125},
        {"跨度 0 is the 豹子", LotteryKind::P3, TicketPlay::Direct, Indicator::Span, u"0", 0, 0, 10},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        TicketConditions conditions = conditions_of(c.kind, c.play);
        const QString value = QString::fromUtf16(c.value);
        // An empty text must leave the slot alone, since storing it would make a condition with
        // one empty value instead of none.
        if (!value.isEmpty())
            conditions.values[value_slot(c.indicator)] = {value};
        conditions.dan = c.dan;
        conditions.kill = c.kill;
        EXPECT_EQ(filter_tickets(conditions).numbers.size(), c.count);
    }
}

TEST(TicketFilterTest, KeepsThePositionsDigitsForDirectPlayOnly) {
    TicketConditions conditions = conditions_of(LotteryKind::D3, TicketPlay::Direct);
    // Five slots are filled for a three-digit game, and the last two lie past its positions. 001
    // and 002 come back as 1 and 2, since tickets are plain integers.
    conditions.positions = {digits_of({0}), digits_of({0}), digits_of({1, 2}), all_digits, all_digits};
    EXPECT_EQ(filter_tickets(conditions).numbers, (std::vector<std::int32_t>{1, 2}));
    // The positions stay set but no longer count: 120 组六 and 90 组三 numbers make the full 210.
    conditions.play = TicketPlay::Group;
    EXPECT_EQ(filter_tickets(conditions).numbers.size(), 210u);
}

TEST(TicketFilterTest, PlaysP5DirectEvenWhenGroupIsAsked) {
    TicketConditions conditions = conditions_of(LotteryKind::P5, TicketPlay::Group);
    conditions.values[value_slot(Indicator::Shape)] = {QStringLiteral("豹子")};
    const TicketSet set = filter_tickets(conditions);
    // The set carries the play really used, not the one asked for. The ten P5 豹子 run from 00000 to
    // 99999 in steps of 11111.
    EXPECT_EQ(set.play, TicketPlay::Direct);
    EXPECT_EQ(set.numbers.front(), 0);
    EXPECT_EQ(set.numbers.back(), 99999);
}

TEST(TicketFilterTest, WritesTheCostTheChanceAndTheExpectedPrize) {
    TicketConditions direct = conditions_of(LotteryKind::D3, TicketPlay::Direct);
    direct.positions[0] = digits_of({0});  // 100 tickets
    direct.multiple = 3;
    // 100 tickets × 2 yuan × 3 = 600. The multiple leaves the chance at 100/1000 but scales the
    // prize: 0.1 × 1040 × 3 = 312, which is 52% of 600.
    const TicketSetSummary hundred = summarize(filter_tickets(direct));
    EXPECT_EQ(ticket_count_line(hundred), QStringLiteral("共100注，投入600元"));
    EXPECT_EQ(ticket_chance_line(hundred), QStringLiteral("按随机，下期中奖概率 0.100"));
    EXPECT_EQ(ticket_return_line(hundred), QStringLiteral("按随机，每期期望奖金312.00元，为投入的52.00%"));

    TicketConditions group = conditions_of(LotteryKind::P3, TicketPlay::Group);
    group.kill = static_cast<DigitMask>(all_digits & ~digits_of({1, 2, 3, 4}));
    // 4 组六 × 6/1000 + 12 组三 × 3/1000; prizes 4 × 6 × 173 + 12 × 3 × 346 = 16608 per 1000.
    const TicketSetSummary sixteen = summarize(filter_tickets(group));
    EXPECT_EQ(ticket_count_line(sixteen), QStringLiteral("共16注，投入32元"));
    EXPECT_EQ(ticket_chance_line(sixteen), QStringLiteral("按随机，下期中奖概率 0.060"));
    EXPECT_EQ(ticket_return_line(sixteen), QStringLiteral("按随机，每期期望奖金16.61元，为投入的51.90%"));

    TicketConditions leopard = conditions_of(LotteryKind::P5, TicketPlay::Direct);
    leopard.values[value_slot(Indicator::Shape)] = {QStringLiteral("豹子")};
    // 10 of 100000 tickets give a chance of 0.0001, which would read as 0.000 with the three
    // decimals used above. The prize is 10/100000 × 100000 = 10 yuan against a stake of 20.
    const TicketSetSummary ten = summarize(filter_tickets(leopard));
    EXPECT_EQ(ticket_count_line(ten), QStringLiteral("共10注，投入20元"));
    EXPECT_EQ(ticket_chance_line(ten), QStringLiteral("按随机，下期中奖概率 0.00010"));
    EXPECT_EQ(ticket_return_line(ten), QStringLiteral("按随机，每期期望奖金10.00元，为投入的50.00%"));
}

// The sets whose export tests/export checks, as the filter makes them.
TEST(TicketFilterTest, KeepsTheTicketsOfItsConditionsAscending) {
    TicketConditions conditions = conditions_of(LotteryKind::D3, TicketPlay::Direct);
    conditions.positions = {digits_of({0}), digits_of({0}), digits_of({1, 2}), all_digits, all_digits};
    EXPECT_EQ(filter_tickets(conditions).numbers, (std::vector<std::int32_t>{1, 2}));

    TicketConditions group = conditions_of(LotteryKind::P3, TicketPlay::Group);
    group.kill = static_cast<DigitMask>(all_digits & ~digits_of({0, 1}));
    // 000 and 111 also use just these digits but are 豹子, so 001 and 011 remain.
    EXPECT_EQ(filter_tickets(group).numbers, (std::vector<std::int32_t>{1, 11}));

    TicketConditions five = conditions_of(LotteryKind::P5, TicketPlay::Direct);
    five.positions = {digits_of({0}), digits_of({0}), digits_of({0}), digits_of({1}), digits_of({2, 3})};
    EXPECT_EQ(filter_tickets(five).numbers, (std::vector<std::int32_t>{12, 13}));
}

struct ValueSetCase {
    Indicator indicator;
    // The number of digits in a ticket, which decides the values there are to choose from: with 3
    // the shapes are 组六, 组三 and 豹子.
    int digits;
    const char16_t* text;
    QStringList values;
    const char16_t* error;  // nullptr when read
};

// Values come back in the indicator's own order without repeats, so "组三,组六" gives 组六 first.
// Full-width commas and colons are read like plain ones. Ranges are spread out for number values,
// but ratios take none, so "3:0-1:2" is refused as one unknown value.
TEST(TicketFilterTest, ReadsValueSetsAndRefusesWhatNamesNoValue) {
    const ValueSetCase cases[] = {
        {Indicator::Sum, 3, u"10-12,20", {"10", "11", "12", "20"}, nullptr},
        {Indicator::Sum, 3, u" 20， 10 ,10", {"10", "20"}, nullptr},
        {Indicator::Sum, 3, u"", {}, nullptr},
        {Indicator::Span, 3, u"0-2", {"0", "1", "2"}, nullptr},
        {Indicator::OddEven, 3, u"2:1,1：2", {"2:1", "1:2"}, nullptr},
        {Indicator::Shape, 3, u"组三,组六", {"组六", "组三"}, nullptr},
        {Indicator::Shape, 5, u"豹子,组选120", {"组选120", "豹子"}, nullptr},
        {Indicator::Sum, 3, u"9-3", {}, u"和值的范围 9-3 起点大于终点"},
        {Indicator::Sum, 3, u"28", {}, u"和值没有“28”这个值（可选：0-27）"},
        {Indicator::Span, 3, u"1-10", {}, u"跨度没有“1-10”这个值（可选：0-9）"},
        {Indicator::Shape, 3, u"组五", {}, u"形态没有“组五”这个值（可选：组六,组三,豹子）"},
        {Indicator::OddEven, 3, u"1:1", {}, u"奇偶比没有“1:1”这个值（可选：3:0,2:1,1:2,0:3）"},
        {Indicator::BigSmall, 3, u"3:0-1:2", {}, u"大小比没有“3:0-1:2”这个值（可选：3:0,2:1,1:2,0:3）"},
    };
    for (const ValueSetCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        const ValueSetReading reading = read_value_set(c.indicator, c.digits, text);
        EXPECT_EQ(reading.values, c.values);
        // The message is built when the check fails, which is when error holds a value, so the
        // dereference never meets an empty optional.
        if (c.error == nullptr)
            EXPECT_FALSE(reading.error.has_value()) << reading.error->toStdString();
        else
            EXPECT_EQ(reading.error.value_or(QString()), QString::fromUtf16(c.error));
    }
}

struct DigitSetCase {
    const char16_t* text;
    DigitMask digits;
    const char16_t* error;
};

// Without commas each character is a digit: "0145" sets bits 0, 1, 4 and 5, and 1 + 2 + 16 + 32 =
// 0x33. With commas each piece must be one digit, so "1,10" is refused.
TEST(TicketFilterTest, ReadsDigitSetsAndRefusesWhatIsNoDigit) {
    const DigitSetCase cases[] = {
        {u"0145", 0x33, nullptr},
        {u"9", 0x200, nullptr},
        {u"1,0", 0x3, nullptr},
        {u"", 0, nullptr},
        {u"1,10", 0, u"“10”不是 0-9 中的一个数字"},
        {u"12a", 0, u"“a”不是 0-9 中的数字"},
        {u"-1", 0, u"“-”不是 0-9 中的数字"},
    };
    for (const DigitSetCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        const DigitSetReading reading = read_digit_set(text);
        if (c.error == nullptr) {
            EXPECT_EQ(reading.digits, c.digits);
            EXPECT_FALSE(reading.error.has_value());
        } else {
            EXPECT_EQ(reading.error.value_or(QString()), QString::fromUtf16(c.error));
        }
    }
}

}  // namespace
}  // namespace dc
