/*
 * Checks fixed-decimal rounding, and the counting and padding of text by code points.
 */
#include "common/decimal_format.h"
#include "common/text_width.h"
#include "support/text_padding.h"

#include <gtest/gtest.h>

namespace dc {
namespace {

TEST(FormatFixed, RoundsCorrectlyWithTiesToEven) {
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // Quotients that are exact in binary show true ties, while 2.675 and 1.005 are stored slightly
    // low and so round down.
    const Case cases[] = {
        {1.0 / 80 * 100, 1, "1.2"},  // exactly 1.25: the tie goes to the even digit
        {3.0 / 80 * 100, 1, "3.8"},  // exactly 3.75
        {1.0 / 8 * 100, 1, "12.5"},  // 12.5 needs no rounding
        {1.0 / 8 * 100, 0, "12"},   {2.0 / 3 * 100, 1, "66.7"}, {100.0, 1, "100.0"}, {0.0, 2, "0.00"},
        {0.125, 2, "0.12"},         {0.375, 2, "0.38"},         {2.675, 2, "2.67"},  // the double lies just below 2.675
        {1.005, 2, "1.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(format_fixed(c.value, c.decimals).toStdString(), c.expected) << c.value;
}

TEST(TextWidth, CountsCodePoints) {
    EXPECT_EQ(code_point_count(u"百位"), 2);
    EXPECT_EQ(code_point_count(u"abc"), 3);
    // The emoji takes two UTF-16 units but counts once, so with the x the result is 2.
    EXPECT_EQ(code_point_count(u"\U0001F600x"), 2);
    EXPECT_EQ(pad_right("百位", 6), QString("百位    "));
    EXPECT_EQ(pad_left("7", 3), QString("  7"));
    // Text wider than the field is never cut.
    EXPECT_EQ(pad_left("1234", 3), QString("1234"));
    // Of the five spaces, the odd one goes to the right.
    EXPECT_EQ(test::pad_center("热码", 7), QString("  热码   "));
}

}  // namespace
}  // namespace dc
