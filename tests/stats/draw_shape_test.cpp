/*
 * Checks the indicators of a draw from two sides: what one draw reads as, and how many of all
 * possible draws share each value. For the first, a draw's text goes through the omission table
 * and its trend row to become digits, which the indicator functions then turn into texts. For the
 * second, the value lists for three and five digits are checked for their total, for single counts
 * worked by combinatorics, and for their order.
 */
#include "stats/indicators/draw_shape.h"
#include "stats/omission.h"
#include "support/draw_fixture.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace dc {
namespace {

// One draw's texts in the order of all_indicators: 和值, 跨度, 奇偶比, 大小比, 质合比, 012路比, 形态.
struct DrawCase {
    // The array takes its length from all_indicators, so a new indicator needs a text added to
    // each row. A row left short still compiles, with a null pointer that reads as empty text.
    LotteryKind kind;
    const char* draw;
    std::array<const char*, all_indicators.size()> texts;
};

// The draw's digits as the trend chart reads them, through a table of that one draw.
std::vector<std::int8_t> digits_of(LotteryKind kind, const char* draw) {
    // The table holds a single draw, so its row is the first of the trend, and at() throws instead
    // of reading past the end if there is none. The copy stops at position_count(kind), so that
    // slots a shorter game does not use stay out of the indicators. It is a copy because view ends
    // with this function.
    const OmissionView view = compute_omission(test::table_of(kind, {QString::fromUtf8(draw)}), 1);
    const auto& drawn = view.trend.at(0).drawn;
    return {drawn.begin(), drawn.begin() + position_count(kind)};
}

class DrawIndicatorTest : public ::testing::TestWithParam<DrawCase> {};

// For 418 the sum is 13 and the span 8 − 1 = 7; one digit is odd, one is big (8) and one counts as
// 质 (1), giving 1:2 three times; the remainders 1, 1, 2 give 0:2:1. The number in a five-digit
// shape's name is how many orders its digits have: 11224 has 5!/(2!·2!) = 30.
TEST_P(DrawIndicatorTest, EveryIndicatorReadsAsWorkedByHand) {
    const std::vector<std::int8_t> digits = digits_of(GetParam().kind, GetParam().draw);
    for (std::size_t i = 0; i < all_indicators.size(); ++i)
        EXPECT_EQ(indicator_text(all_indicators[i], digits), QString::fromUtf8(GetParam().texts[i]))
            << indicator_name(all_indicators[i]).toStdString();
}

// 质 is 1, 2, 3, 5, 7; 大 is 5-9; the 012路 counts digits by remainder 0, 1, 2.
INSTANTIATE_TEST_SUITE_P(
    HandPicked, DrawIndicatorTest,
    ::testing::Values(DrawCase{LotteryKind::D3, "777", {"21", "0", "3:0", "3:0", "3:0", "0:3:0", "豹子"}},
                      DrawCase{LotteryKind::D3, "550", {"10", "5", "2:1", "2:1", "2:1", "1:0:2", "组三"}},
                      DrawCase{LotteryKind::P3, "418", {"13", "7", "1:2", "1:2", "1:2", "0:2:1", "组六"}},
                      DrawCase{LotteryKind::D3, "069", {"15", "9", "1:2", "2:1", "0:3", "3:0:0", "组六"}},
                      DrawCase{LotteryKind::P5, "01234", {"10", "4", "2:3", "0:5", "3:2", "2:2:1", "组选120"}},
                      DrawCase{LotteryKind::P5, "11234", {"11", "3", "3:2", "0:5", "4:1", "1:3:1", "组选60"}},
                      DrawCase{LotteryKind::P5, "11224", {"10", "3", "2:3", "0:5", "4:1", "0:3:2", "组选30"}},
                      DrawCase{LotteryKind::P5, "99908", {"35", "9", "3:2", "4:1", "0:5", "4:0:1", "组选20"}},
                      DrawCase{LotteryKind::P5, "55566", {"27", "1", "3:2", "5:0", "3:2", "2:0:3", "组选10"}},
                      DrawCase{LotteryKind::P5, "33339", {"21", "6", "5:0", "1:4", "4:1", "5:0:0", "组选5"}},
                      DrawCase{LotteryKind::P5, "88888", {"40", "0", "0:5", "5:0", "0:5", "0:0:5", "豹子"}}));

// One gap is in the middle and one at the end. A sum or ratio over the digits that remain would
// look like a real value, so the index must be −1 and the text "-" for the whole draw.
TEST(DrawIndicator, AnyMissingDigitLeavesNoIndicator) {
    for (const auto& [kind, draw] : {std::pair{LotteryKind::D3, "1-3"}, std::pair{LotteryKind::P5, "1234-"}}) {
        const std::vector<std::int8_t> digits = digits_of(kind, draw);
        for (const Indicator indicator : all_indicators) {
            EXPECT_EQ(indicator_value_index(indicator, digits), -1) << draw;
            EXPECT_EQ(indicator_text(indicator, digits), QStringLiteral("-")) << draw;
        }
    }
}

// Each indicator's counts share out every tuple of k digits exactly once.
class TupleShareTest : public ::testing::TestWithParam<std::tuple<Indicator, int>> {};

// The total shows a tuple left out or counted twice, but not one counted under the wrong value;
// the hand-worked counts below look for that.
TEST_P(TupleShareTest, CountsAddUpToEveryTuple) {
    const auto [indicator, k] = GetParam();
    std::int64_t total = 0;
    for (const IndicatorValue& value : indicator_values(indicator, k)) {
        // A value that no tuple can take would add 0 and leave the total right, so it is ruled out
        // here.
        EXPECT_GT(value.tuples, 0) << value.text.toStdString();
        total += value.tuples;
    }
    EXPECT_EQ(total, k == 3 ? 1000 : 100000);
}

// The expected total tells only 3 from other lengths, so another k added here needs its own power
// of ten in the test.
INSTANTIATE_TEST_SUITE_P(EveryIndicator, TupleShareTest,
                         ::testing::Combine(::testing::ValuesIn(all_indicators), ::testing::Values(3, 5)));

// Sum 13 of three digits: C(15,2) = 105 ways without an upper limit, less 3 · C(5,2) = 30 with a
// digit above 9, is 75. Span 9 needs both a 0 and a 9: 1000 − 2 · 9³ + 8³ = 54. Remainders 1:1:1:
// 4 · 3 · 3 choices in 3! orders is 216.
struct KnownCount {
    Indicator indicator;
    int digits;
    const char* value;
    std::int64_t tuples;
};

class KnownCountTest : public ::testing::TestWithParam<KnownCount> {};

TEST_P(KnownCountTest, MatchesTheCountWorkedByHand) {
    const auto& values = indicator_values(GetParam().indicator, GetParam().digits);
    // GetParam() is static, so the lambda needs no capture.
    const auto found = std::find_if(values.begin(), values.end(), [](const IndicatorValue& v) {
        return v.text == QString::fromUtf8(GetParam().value);
    });
    // Must stay an ASSERT: the next line dereferences found, which a missing value leaves at
    // end().
    ASSERT_NE(found, values.end()) << GetParam().value;
    EXPECT_EQ(found->tuples, GetParam().tuples) << GetParam().value;
}

// 012路: remainder 0 has four digits (0, 3, 6, 9), 1 and 2 three each. Five-digit shapes:
// 组选60 = 10 pair digits × C(9,3) singles × 5!/2! orders, and so on.
INSTANTIATE_TEST_SUITE_P(
    HandWorked, KnownCountTest,
    ::testing::Values(KnownCount{Indicator::Sum, 3, "13", 75}, KnownCount{Indicator::Span, 3, "9", 54},
                      KnownCount{Indicator::Shape, 3, "组三", 270}, KnownCount{Indicator::Shape, 3, "组六", 720},
                      KnownCount{Indicator::OddEven, 3, "2:1", 375}, KnownCount{Indicator::Remainder, 3, "3:0:0", 64},
                      KnownCount{Indicator::Remainder, 3, "1:1:1", 216}, KnownCount{Indicator::Sum, 5, "0", 1},
                      KnownCount{Indicator::Shape, 5, "组选120", 30240},
                      KnownCount{Indicator::Shape, 5, "组选60", 50400},
                      KnownCount{Indicator::Shape, 5, "组选30", 10800}, KnownCount{Indicator::Shape, 5, "组选20", 7200},
                      KnownCount{Indicator::Shape, 5, "组选10", 900}, KnownCount{Indicator::Shape, 5, "组选5", 450},
                      KnownCount{Indicator::Shape, 5, "豹子", 10}));

// The sizes follow from the digits: sums of three run from 0 to 27, so 28 values; a two-way ratio
// of k digits has k + 1; a three-way one has C(k + 2, 2), which is 10 for three digits and 21 for
// five.
struct ValueOrder {
    Indicator indicator;
    int digits;
    std::size_t size;
    const char* first;
    const char* second;
    const char* last;
};

class ValueOrderTest : public ::testing::TestWithParam<ValueOrder> {};

TEST_P(ValueOrderTest, ValuesStandInTableOrder) {
    const auto& values = indicator_values(GetParam().indicator, GetParam().digits);
    // The size is asserted first because the lines below index the list and call back() on it.
    ASSERT_EQ(values.size(), GetParam().size);
    EXPECT_EQ(values[0].text, QString::fromUtf8(GetParam().first));
    // The second value fixes the direction: ratios start with all digits in the first part and
    // move them out one at a time, so 3:0:0 is followed by 2:1:0 and not by 2:0:1.
    EXPECT_EQ(values[1].text, QString::fromUtf8(GetParam().second));
    EXPECT_EQ(values.back().text, QString::fromUtf8(GetParam().last));
}

INSTANTIATE_TEST_SUITE_P(EveryIndicator, ValueOrderTest,
                         ::testing::Values(ValueOrder{Indicator::Sum, 3, 28, "0", "1", "27"},
                                           ValueOrder{Indicator::Sum, 5, 46, "0", "1", "45"},
                                           ValueOrder{Indicator::Span, 5, 10, "0", "1", "9"},
                                           ValueOrder{Indicator::BigSmall, 3, 4, "3:0", "2:1", "0:3"},
                                           ValueOrder{Indicator::PrimeComposite, 5, 6, "5:0", "4:1", "0:5"},
                                           ValueOrder{Indicator::Remainder, 3, 10, "3:0:0", "2:1:0", "0:0:3"},
                                           ValueOrder{Indicator::Remainder, 5, 21, "5:0:0", "4:1:0", "0:0:5"},
                                           ValueOrder{Indicator::Shape, 3, 3, "组六", "组三", "豹子"},
                                           ValueOrder{Indicator::Shape, 5, 7, "组选120", "组选60", "豹子"}));

}  // namespace
}  // namespace dc
