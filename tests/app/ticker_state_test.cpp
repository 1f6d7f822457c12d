/*
 * Tests the ticker's state machine without a widget or a timer. Each call works on a TickerDisplay
 * and returns what to call next and after how many milliseconds, or std::nullopt to end the chain;
 * the tests play the timer by making that next call themselves. FakeDisplay supplies the widths
 * that decide between holding and scrolling and records where the text was put. The state's fields
 * are open to the tests, which set the index or position directly to reach a rare situation
 * without hundreds of steps.
 */
#include "app/window/ticker_state.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

namespace dc::test {
namespace {

// A display of a chosen width whose slogans measure what the test says.
class FakeDisplay : public TickerDisplay {
public:
    int width = 400;
    int default_text_width = 100;
    // Widths by text, for tests in which the slogans differ; a text not listed here measures
    // default_text_width.
    std::map<QString, int> text_widths;
    bool fail_to_measure = false;

    QString text;
    int x = 10;
    // Counts the calls to move_text, which tells "not moved" apart from "moved to the place it
    // already had".
    int moves = 0;

    int display_width() const override { return width; }
    void set_text(const QString& t) override { text = t; }
    // Measures the text set last, so a state that asks before calling set_text gets the width of
    // the previous slogan.
    int text_width() const override {
        if (fail_to_measure)
            throw std::runtime_error("font gone");
        const auto it = text_widths.find(text);
        return it == text_widths.end() ? default_text_width : it->second;
    }
    void move_text(int to) override {
        x = to;
        ++moves;
    }
};

const QString& slogan(int index) {
    return TickerState::all_slogans().at(index);
}

class TickerStateTest : public ::testing::Test {
protected:
    TickerState make_state() {
        // The state reports errors through this callback, which appends to the fixture's list.
        // `lines` is declared before `state` and is therefore destroyed after it.
        return TickerState([this](const QString& line) { lines << line; });
    }

    // As the strip is built: slogan 1 at x = 10, the first step 500 ms away.
    void SetUp() override {
        // start() takes no display and only returns a schedule, so the fixture has to put the
        // first slogan in place itself.
        display.set_text(slogan(0));
        display.x = TickerState::rest_x;
        EXPECT_EQ(state.start(), (TickerSchedule{TickerCall::Step, 500}));
    }

    QStringList lines;
    TickerState state = make_state();
    FakeDisplay display;
};

// The three usual answers: hold a resting slogan for 5 seconds, go on with a scroll after 50 ms,
// or step soon after a switch.
constexpr TickerSchedule hold{TickerCall::Switch, 5000};
constexpr TickerSchedule scroll_on{TickerCall::ContinueScroll, 50};
constexpr TickerSchedule step_soon{TickerCall::Step, 50};

TEST_F(TickerStateTest, HasTheEightSlogansInOrder) {
    ASSERT_EQ(state.slogans.size(), 8);
    EXPECT_EQ(state.slogans.front(),
              QStringLiteral("【精准选号，智能分析】基于大数据统计，智能分析3D/P3/P5历史开奖数据"));
    EXPECT_EQ(state.slogans.back(), QStringLiteral("专业选号工具，助您科学投注，理性购彩！"));
    EXPECT_EQ(state.slogan_index, 0);
    EXPECT_EQ(state.scroll_position, 0);
    EXPECT_FALSE(state.is_scrolling);
}

TEST_F(TickerStateTest, ASloganThatFitsIsHeldAtRest) {
    struct FitCase {
        const char* what;
        int display_width;
        int text_width;
    };
    const FitCase cases[] = {
        {"exactly as wide as the display", 300, 300},
        {"narrower", 300, 120},
        {"empty text", 300, 0},
        {"two pixels of display", 2, 2},
    };
    // A text as wide as the display still fits. Two pixels is the narrowest display that counts as
    // laid out; 0 and 1 make the state wait instead.
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        TickerState fresh = make_state();
        display.width = c.display_width;
        display.default_text_width = c.text_width;
        display.x = 10;
        EXPECT_EQ(fresh.scroll_slogan(&display), hold);
        EXPECT_EQ(display.text, slogan(0));
        EXPECT_EQ(display.x, 10);
        // A new state starts at scroll position 0, so holding has to set the position to the rest
        // place as well as move the text.
        EXPECT_EQ(fresh.scroll_position, 10);
        EXPECT_FALSE(fresh.is_scrolling);
        EXPECT_EQ(fresh.slogan_index, 0);
    }
}

TEST_F(TickerStateTest, ASloganThatDoesNotFitScrollsTwoPixelsAStep) {
    display.width = 300;
    // One pixel too wide is enough to scroll.
    display.default_text_width = 301;
    // From the start position 0 the text jumps from x = 10 to -2.
    EXPECT_EQ(state.scroll_slogan(&display), scroll_on);
    EXPECT_EQ(display.x, -2);
    EXPECT_TRUE(state.is_scrolling);
    // Without this rule two chains of calls would move the same text, and it would run at twice
    // the speed.
    EXPECT_EQ(state.scroll_slogan(&display), std::nullopt) << "a step while a scroll is in flight ends that chain";
    for (int expected = -4; expected >= -20; expected -= 2) {
        EXPECT_EQ(state.continue_scroll(&display), scroll_on);
        EXPECT_EQ(display.x, expected);
        EXPECT_EQ(state.scroll_position, expected);
        EXPECT_EQ(state.slogan_index, 0);
    }
}

TEST_F(TickerStateTest, NextSloganEntersFromTheRightOnceTheTextHasPassedOut) {
    display.width = 300;
    display.default_text_width = 500;
    // Puts the next step exactly on the border: -498 - 2 = -500, where the right edge of a 500
    // pixel text is at 0 and the slogan stays.
    state.scroll_position = -498;
    ASSERT_EQ(state.scroll_slogan(&display), scroll_on);
    EXPECT_EQ(display.x, -500) << "-500 + 500 is not past the left edge yet";
    EXPECT_EQ(state.slogan_index, 0);

    // Now -502 + 500 = -2 is past the edge. The index advances, and the position becomes display
    // width plus rest offset, 300 + 10 = 310, while the display keeps x = -502 until the next step
    // takes 310 - 2 = 308.
    ASSERT_EQ(state.continue_scroll(&display), scroll_on);
    EXPECT_EQ(state.slogan_index, 1);
    EXPECT_EQ(state.scroll_position, 310);
    EXPECT_EQ(display.text, slogan(1));
    EXPECT_EQ(display.x, -502) << "the item itself moves at the next step";

    ASSERT_EQ(state.continue_scroll(&display), scroll_on);
    EXPECT_EQ(display.x, 308);
    EXPECT_EQ(display.text, slogan(1));
}

TEST_F(TickerStateTest, AfterTheLastSloganComesTheFirst) {
    display.width = 300;
    display.default_text_width = 500;
    state.slogan_index = 7;
    // The step to -502 carries the last slogan out, so the index goes from 7 back to 0.
    state.scroll_position = -500;
    ASSERT_EQ(state.scroll_slogan(&display), scroll_on);
    EXPECT_EQ(state.slogan_index, 0);
    EXPECT_EQ(display.text, slogan(0));

    // The other way to advance, a switch after a hold, has to wrap around in the same manner.
    TickerState holding = make_state();
    holding.slogan_index = 7;
    display.default_text_width = 100;
    EXPECT_EQ(holding.switch_slogan(&display), step_soon);
    EXPECT_EQ(holding.slogan_index, 0);
    EXPECT_EQ(display.text, slogan(0));
}

TEST_F(TickerStateTest, SwitchPlacesTheNextSloganAtRestOrBeyondTheRightEdge) {
    struct SwitchCase {
        const char* what;
        int display_width;
        int text_width;
        int x;
    };
    const SwitchCase cases[] = {
        {"fits", 300, 200, 10},
        {"exactly fits", 300, 300, 10},
        {"too wide", 300, 301, 310},
        {"display not laid out", 1, 301, 10},
    };
    // The 301 pixel text starts at 300 + 10 = 310, out of sight. At a display width of 1 nothing
    // can be said about fitting, so the text goes to rest at 10 and the following step decides.
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.what);
        TickerState fresh = make_state();
        display.width = c.display_width;
        display.default_text_width = c.text_width;
        EXPECT_EQ(fresh.switch_slogan(&display), step_soon);
        EXPECT_EQ(fresh.slogan_index, 1);
        EXPECT_EQ(display.text, slogan(1));
        EXPECT_EQ(display.x, c.x);
        EXPECT_EQ(fresh.scroll_position, c.x);
    }
}

TEST_F(TickerStateTest, HoldSwitchAndStepRunTheSlogansInTurn) {
    display.width = 300;
    // Slogan 1 (index 0) and slogan 3 fit the 300 pixels, slogan 2 is 5 pixels too wide, so one
    // pass covers hold, switch, scroll and hold again.
    display.text_widths = {{slogan(0), 200}, {slogan(1), 305}, {slogan(2), 250}};
    ASSERT_EQ(state.run(TickerCall::Step, &display), hold);
    ASSERT_EQ(state.run(TickerCall::Switch, &display), step_soon);
    EXPECT_EQ(display.x, 310) << "slogan 2 is too wide and waits beyond the right edge";
    ASSERT_EQ(state.run(TickerCall::Step, &display), scroll_on);
    EXPECT_EQ(display.x, 308);
    // Scroll slogan 2 out: it leaves once its right edge is past x = 0.
    int steps = 0;
    // Each call moves two pixels, and the slogan leaves when x + 305 < 0. From 308 the first such
    // x is -306, which is (308 + 306) / 2 = 307 calls. The limit of 1000 ends the loop if the
    // index does not change.
    while (state.slogan_index == 1 && steps++ < 1000)
        ASSERT_EQ(state.run(TickerCall::ContinueScroll, &display), scroll_on);
    EXPECT_EQ(steps, 307) << "from x = 308 down to -306, the first x past -305";
    EXPECT_EQ(display.text, slogan(2));
    // Slogan 3 fits: the next step holds it at rest instead of moving it in.
    EXPECT_EQ(state.run(TickerCall::ContinueScroll, &display), hold);
    EXPECT_EQ(display.x, 10);
}

TEST_F(TickerStateTest, WaitsForLayoutWithoutTouchingTheText) {
    // Both widths use the same state; the second call gets an answer because the first left
    // is_scrolling off.
    for (int width : {0, 1}) {
        display.width = width;
        const int moves = display.moves;
        EXPECT_EQ(state.scroll_slogan(&display), (TickerSchedule{TickerCall::Step, 100}));
        EXPECT_EQ(display.moves, moves);
        EXPECT_EQ(display.x, 10);
        EXPECT_FALSE(state.is_scrolling);
    }
}

TEST_F(TickerStateTest, WideningTheDisplayMidScrollBringsTheSloganToRest) {
    display.width = 300;
    display.default_text_width = 400;
    ASSERT_EQ(state.scroll_slogan(&display), scroll_on);
    ASSERT_EQ(state.continue_scroll(&display), scroll_on);
    // The fit is judged anew at each step: 400 pixels of text now match the display exactly, so
    // the scroll ends at rest instead of running on.
    display.width = 400;
    EXPECT_EQ(state.continue_scroll(&display), hold);
    EXPECT_EQ(display.x, 10);
    EXPECT_FALSE(state.is_scrolling);
}

TEST_F(TickerStateTest, FailuresAreReportedAndRetriedAfterOneSecond) {
    display.width = 300;
    display.default_text_width = 500;
    ASSERT_EQ(state.scroll_slogan(&display), scroll_on);
    // Cleared by hand, because a step during a scroll returns std::nullopt before the failure
    // could show.
    state.is_scrolling = false;
    display.fail_to_measure = true;
    EXPECT_EQ(state.scroll_slogan(&display), (TickerSchedule{TickerCall::Step, 1000}));
    EXPECT_FALSE(state.is_scrolling);
    // A failed switch is followed by a Step, not by another Switch; its line has a different
    // prefix from that of a failed step.
    EXPECT_EQ(state.switch_slogan(&display), (TickerSchedule{TickerCall::Step, 1000}));
    EXPECT_EQ(lines,
              (QStringList{QStringLiteral("广告词滚动错误: font gone"), QStringLiteral("切换广告词错误: font gone")}));
}

TEST_F(TickerStateTest, NoStripEndsTheChain) {
    EXPECT_EQ(state.scroll_slogan(nullptr), std::nullopt);
    EXPECT_EQ(state.continue_scroll(nullptr), std::nullopt);
    EXPECT_EQ(state.switch_slogan(nullptr), std::nullopt);
    // Without a display, the switch must not advance the slogan either.
    EXPECT_EQ(state.slogan_index, 0);
}

}  // namespace
}  // namespace dc::test
