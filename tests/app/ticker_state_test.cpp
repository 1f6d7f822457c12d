#include "app/window/ticker_state.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

namespace dc::test {
namespace {

// A canvas of a chosen width whose slogans measure what the test says.
class FakeCanvas : public TickerCanvas {
public:
    int width = 400;
    int default_text_width = 100;
    std::map<QString, int> text_widths;
    bool fail_to_measure = false;

    QString text;
    int x = 10;
    int moves = 0;

    int canvas_width() const override { return width; }
    void set_text(const QString& t) override { text = t; }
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
    return TickerState::slogans().at(index);
}

class TickerStateTest : public ::testing::Test {
protected:
    TickerState make_state() {
        return TickerState([this](const QString& line) { lines << line; });
    }

    // As the strip is built: slogan 1 at x = 10, the first step 500 ms away.
    void SetUp() override {
        canvas.set_text(slogan(0));
        canvas.x = TickerState::rest_x;
        EXPECT_EQ(state.start(), (TickerSchedule{TickerCall::Step, 500}));
    }

    QStringList lines;
    TickerState state = make_state();
    FakeCanvas canvas;
};

constexpr TickerSchedule hold{TickerCall::Switch, 5000};
constexpr TickerSchedule scroll_on{TickerCall::ContinueScroll, 50};
constexpr TickerSchedule step_soon{TickerCall::Step, 50};

TEST_F(TickerStateTest, HasTheEightSlogansInOrder) {
    ASSERT_EQ(state.advertisements.size(), 8);
    EXPECT_EQ(state.advertisements.front(),
              QStringLiteral("【精准选号，智能分析】基于大数据统计，智能分析3D/P3/P5历史开奖数据"));
    EXPECT_EQ(state.advertisements.back(), QStringLiteral("专业选号工具，助您科学投注，理性购彩！"));
    EXPECT_EQ(state.current_ad_index, 0);
    EXPECT_EQ(state.ad_scroll_position, 0);
    EXPECT_FALSE(state.is_scrolling);
}

TEST_F(TickerStateTest, ASloganThatFitsIsHeldAtRest) {
    struct FitCase {
        const char* what;
        int canvas_width;
        int text_width;
    };
    const FitCase cases[] = {
        {"exactly as wide as the canvas", 300, 300},
        {"narrower", 300, 120},
        {"empty text", 300, 0},
        {"two pixels of canvas", 2, 2},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        TickerState fresh = make_state();
        canvas.width = c.canvas_width;
        canvas.default_text_width = c.text_width;
        canvas.x = 10;
        EXPECT_EQ(fresh.scroll_advertisement(&canvas), hold);
        EXPECT_EQ(canvas.text, slogan(0));
        EXPECT_EQ(canvas.x, 10);
        EXPECT_EQ(fresh.ad_scroll_position, 10);
        EXPECT_FALSE(fresh.is_scrolling);
        EXPECT_EQ(fresh.current_ad_index, 0);
    }
}

TEST_F(TickerStateTest, ASloganThatDoesNotFitScrollsTwoPixelsAStep) {
    canvas.width = 300;
    canvas.default_text_width = 301;
    // From the start position 0 the text jumps from x = 10 to -2.
    EXPECT_EQ(state.scroll_advertisement(&canvas), scroll_on);
    EXPECT_EQ(canvas.x, -2);
    EXPECT_TRUE(state.is_scrolling);
    EXPECT_EQ(state.scroll_advertisement(&canvas), std::nullopt)
        << "a step while a scroll is in flight ends that chain";
    for (int expected = -4; expected >= -20; expected -= 2) {
        EXPECT_EQ(state.continue_scroll(&canvas), scroll_on);
        EXPECT_EQ(canvas.x, expected);
        EXPECT_EQ(state.ad_scroll_position, expected);
        EXPECT_EQ(state.current_ad_index, 0);
    }
}

TEST_F(TickerStateTest, NextSloganEntersFromTheRightOnceTheTextHasPassedOut) {
    canvas.width = 300;
    canvas.default_text_width = 500;
    state.ad_scroll_position = -498;
    ASSERT_EQ(state.scroll_advertisement(&canvas), scroll_on);
    EXPECT_EQ(canvas.x, -500) << "-500 + 500 is not past the left edge yet";
    EXPECT_EQ(state.current_ad_index, 0);

    ASSERT_EQ(state.continue_scroll(&canvas), scroll_on);
    EXPECT_EQ(state.current_ad_index, 1);
    EXPECT_EQ(state.ad_scroll_position, 310);
    EXPECT_EQ(canvas.text, slogan(1));
    EXPECT_EQ(canvas.x, -502) << "the item itself moves at the next step";

    ASSERT_EQ(state.continue_scroll(&canvas), scroll_on);
    EXPECT_EQ(canvas.x, 308);
    EXPECT_EQ(canvas.text, slogan(1));
}

TEST_F(TickerStateTest, AfterTheLastSloganComesTheFirst) {
    canvas.width = 300;
    canvas.default_text_width = 500;
    state.current_ad_index = 7;
    state.ad_scroll_position = -500;
    ASSERT_EQ(state.scroll_advertisement(&canvas), scroll_on);
    EXPECT_EQ(state.current_ad_index, 0);
    EXPECT_EQ(canvas.text, slogan(0));

    TickerState holding = make_state();
    holding.current_ad_index = 7;
    canvas.default_text_width = 100;
    EXPECT_EQ(holding.switch_advertisement(&canvas), step_soon);
    EXPECT_EQ(holding.current_ad_index, 0);
    EXPECT_EQ(canvas.text, slogan(0));
}

TEST_F(TickerStateTest, SwitchPlacesTheNextSloganAtRestOrBeyondTheRightEdge) {
    struct SwitchCase {
        const char* what;
        int canvas_width;
        int text_width;
        int x;
    };
    const SwitchCase cases[] = {
        {"fits", 300, 200, 10},
        {"exactly fits", 300, 300, 10},
        {"too wide", 300, 301, 310},
        {"canvas not laid out", 1, 301, 10},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.what);
        TickerState fresh = make_state();
        canvas.width = c.canvas_width;
        canvas.default_text_width = c.text_width;
        EXPECT_EQ(fresh.switch_advertisement(&canvas), step_soon);
        EXPECT_EQ(fresh.current_ad_index, 1);
        EXPECT_EQ(canvas.text, slogan(1));
        EXPECT_EQ(canvas.x, c.x);
        EXPECT_EQ(fresh.ad_scroll_position, c.x);
    }
}

TEST_F(TickerStateTest, HoldSwitchAndStepRunTheSlogansInTurn) {
    canvas.width = 300;
    canvas.text_widths = {{slogan(0), 200}, {slogan(1), 305}, {slogan(2), 250}};
    ASSERT_EQ(state.run(TickerCall::Step, &canvas), hold);
    ASSERT_EQ(state.run(TickerCall::Switch, &canvas), step_soon);
    EXPECT_EQ(canvas.x, 310) << "slogan 2 is too wide and waits beyond the right edge";
    ASSERT_EQ(state.run(TickerCall::Step, &canvas), scroll_on);
    EXPECT_EQ(canvas.x, 308);
    // Scroll slogan 2 out: it leaves once its right edge is past x = 0.
    int steps = 0;
    while (state.current_ad_index == 1 && steps++ < 1000)
        ASSERT_EQ(state.run(TickerCall::ContinueScroll, &canvas), scroll_on);
    EXPECT_EQ(steps, 307) << "from x = 308 down to -306, the first x past -305";
    EXPECT_EQ(canvas.text, slogan(2));
    // Slogan 3 fits: the next step holds it at rest instead of moving it in.
    EXPECT_EQ(state.run(TickerCall::ContinueScroll, &canvas), hold);
    EXPECT_EQ(canvas.x, 10);
}

TEST_F(TickerStateTest, WaitsForLayoutWithoutTouchingTheText) {
    for (int width : {0, 1}) {
        canvas.width = width;
        const int moves = canvas.moves;
        EXPECT_EQ(state.scroll_advertisement(&canvas), (TickerSchedule{TickerCall::Step, 100}));
        EXPECT_EQ(canvas.moves, moves);
        EXPECT_EQ(canvas.x, 10);
        EXPECT_FALSE(state.is_scrolling);
    }
}

TEST_F(TickerStateTest, WideningTheCanvasMidScrollBringsTheSloganToRest) {
    canvas.width = 300;
    canvas.default_text_width = 400;
    ASSERT_EQ(state.scroll_advertisement(&canvas), scroll_on);
    ASSERT_EQ(state.continue_scroll(&canvas), scroll_on);
    canvas.width = 400;
    EXPECT_EQ(state.continue_scroll(&canvas), hold);
    EXPECT_EQ(canvas.x, 10);
    EXPECT_FALSE(state.is_scrolling);
}

TEST_F(TickerStateTest, FailuresAreReportedAndRetriedAfterOneSecond) {
    canvas.width = 300;
    canvas.default_text_width = 500;
    ASSERT_EQ(state.scroll_advertisement(&canvas), scroll_on);
    state.is_scrolling = false;
    canvas.fail_to_measure = true;
    EXPECT_EQ(state.scroll_advertisement(&canvas), (TickerSchedule{TickerCall::Step, 1000}));
    EXPECT_FALSE(state.is_scrolling);
    EXPECT_EQ(state.switch_advertisement(&canvas), (TickerSchedule{TickerCall::Step, 1000}));
    EXPECT_EQ(lines,
              (QStringList{QStringLiteral("广告词滚动错误: font gone"), QStringLiteral("切换广告词错误: font gone")}));
}

TEST_F(TickerStateTest, NoStripEndsTheChain) {
    EXPECT_EQ(state.scroll_advertisement(nullptr), std::nullopt);
    EXPECT_EQ(state.continue_scroll(nullptr), std::nullopt);
    EXPECT_EQ(state.switch_advertisement(nullptr), std::nullopt);
    EXPECT_EQ(state.current_ad_index, 0);
}

}  // namespace
}  // namespace dc::test
