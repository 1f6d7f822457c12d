#include "app/views/chart_style.h"

#include <QColor>
#include <gtest/gtest.h>

namespace dc::test {
namespace {

// The counts' axes keep the bounds and steps the charts had under Qt Charts'
// applyNiceNumbers, with its five ticks: the figures below are what it chose.
TEST(NiceScaleTest, RoundsOutToOneTwoOrFiveTimesAPowerOfTen) {
    const struct {
        double maximum;
        double top;
        double step;
    } cases[] = {
        {1, 1, 0.2},    {7, 8, 2},     {17, 20, 5},    {23, 30, 10}, {29, 30, 10},    {31.9, 40, 10}, {42.9, 50, 10},
        {56.1, 60, 20}, {99, 100, 20}, {100, 100, 20}, {3.3, 4, 1},  {0.5, 0.5, 0.1}, {12.1, 15, 5},  {1234, 1500, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maximum);
        const NiceScale scale = nice_scale(0, c.maximum);
        EXPECT_DOUBLE_EQ(scale.minimum, 0);
        EXPECT_DOUBLE_EQ(scale.maximum, c.top);
        EXPECT_DOUBLE_EQ(scale.step, c.step);
    }
}

TEST(NiceScaleTest, ABoundAwayFromZeroFallsOnAStep) {
    const NiceScale scale = nice_scale(13, 47);
    EXPECT_DOUBLE_EQ(scale.minimum, 10);
    EXPECT_DOUBLE_EQ(scale.maximum, 50);
    EXPECT_DOUBLE_EQ(scale.step, 10);
}

TEST(NiceScaleTest, ASingleValueGetsAScaleOfOne) {
    const NiceScale scale = nice_scale(0, 0);
    EXPECT_DOUBLE_EQ(scale.minimum, 0);
    EXPECT_DOUBLE_EQ(scale.maximum, 1);
    EXPECT_DOUBLE_EQ(scale.step, 0.2);
}

// The trend table's positions and the back-test chart's windows take these, in order; a
// sixth index starts over at red.
TEST(SeriesColourTest, RedBlueGreenPurpleOrangeThenRedAgain) {
    const QColor expected[] = {QColor(0xd6, 0x27, 0x28), QColor(0x1f, 0x77, 0xb4), QColor(0x2c, 0xa0, 0x2c),
                               QColor(0x94, 0x67, 0xbd), QColor(0xff, 0x7f, 0x0e), QColor(0xd6, 0x27, 0x28)};
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(series_colour(index), expected[index]) << "index " << index;
}

}  // namespace
}  // namespace dc::test
