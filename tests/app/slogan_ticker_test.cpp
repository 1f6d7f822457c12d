/*
 * Runs the real ticker widget on its real timer and checks what is on screen and what is scheduled
 * next. A test lets the event loop run with QTest::qWaitFor until the strip reaches some state,
 * then compares the label's position, the state machine's fields and the pending call. The strip
 * is a member of the fixture, so each test starts with a new one whose first step is still 500 ms
 * away.
 */
#include "app/window/slogan_ticker.h"
#include "support/qt_printers.h"

#include <QFontInfo>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace dc::test {
namespace {

class SloganTickerTest : public ::testing::Test {
protected:
    // Shows the strip at a given width and waits for the ticker to take `state`.
    bool shown_until(int width, const std::function<bool()>& state) {
        // Only the width varies between tests, since it decides whether the slogan is held or
        // scrolled; the height follows the size hint.
        strip.resize(width, strip.sizeHint().height());
        strip.show();
        // Gives false when the state has not come within 5 seconds, which is why callers wrap it
        // in ASSERT_TRUE.
        return QTest::qWaitFor(state, 5000);
    }

    bool pending_is(TickerCall call, int delay_ms) const { return strip.pending() == TickerSchedule{call, delay_ms}; }

    // Exactly one ticker timer is pending, and it runs what the state machine asked for.
    void expect_one_timer() const {
        // Has to be an ASSERT: the interval check below dereferences pending().
        ASSERT_TRUE(strip.pending().has_value());
        EXPECT_TRUE(strip.timer().isActive());
        EXPECT_TRUE(strip.timer().isSingleShot());
        EXPECT_EQ(strip.timer().interval(), strip.pending()->delay_ms);
        // The search covers children of the strip at any depth, so the ticker's own timer must not
        // be one of them, and a QTimer found here would be a second one.
        EXPECT_TRUE(strip.findChildren<QTimer*>().isEmpty()) << "no other timers of the strip";
    }

    SloganTicker strip;
};

TEST_F(SloganTickerTest, StartsWithTheFirstSloganAtRestAndTheFirstStepPending) {
    ASSERT_NE(strip.slogan_view, nullptr);
    ASSERT_NE(strip.slogan_label, nullptr);
    EXPECT_EQ(strip.slogan_label->text(), TickerState::all_slogans().front());
    EXPECT_EQ(strip.slogan_label->parentWidget(), strip.slogan_view);
    EXPECT_EQ(strip.slogan_label->x(), 10);
    // The item spans the view's height with its text centred: anchored at y = 15.
    EXPECT_EQ(strip.slogan_label->y(), 0);
    EXPECT_EQ(strip.slogan_label->height(), 30);
    EXPECT_TRUE(strip.slogan_label->alignment() & Qt::AlignVCenter);
    EXPECT_EQ(strip.slogan_view->height(), 30);
    EXPECT_EQ(strip.slogan_view->palette().color(QPalette::Window), QColor(QStringLiteral("#f0f0f0")));
    EXPECT_EQ(strip.slogan_label->palette().color(QPalette::WindowText), QColor(QStringLiteral("#0066cc")));
    EXPECT_TRUE(strip.slogan_label->font().bold());
    EXPECT_EQ(strip.slogan_label->font().pointSize(), 10);
    EXPECT_FALSE(strip.state().is_scrolling);
    EXPECT_TRUE(pending_is(TickerCall::Step, 500));
    expect_one_timer();
}

TEST_F(SloganTickerTest, AStripNotOnScreenWaitsForLayout) {
    // The strip is not shown here. Its first step, due after 500 ms, finds no usable width and
    // asks for another try 100 ms later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pending_is(TickerCall::Step, 100); }, 5000));
    EXPECT_EQ(strip.slogan_label->x(), 10);
    expect_one_timer();
}

TEST_F(SloganTickerTest, AWideStripHoldsTheSlogan) {
    // At 4000 pixels the slogan fits, so the first step schedules the switch to the next one in 5
    // seconds.
    ASSERT_TRUE(shown_until(4000, [&] { return pending_is(TickerCall::Switch, 5000); }));
    EXPECT_EQ(strip.slogan_label->x(), 10);
    EXPECT_EQ(strip.state().slogan_index, 0);
    expect_one_timer();
}

TEST_F(SloganTickerTest, ANarrowStripScrollsTheSlogan) {
    // The first scrolling step takes the label from x = 10 to -2, so a negative x means that the
    // scroll has begun.
    ASSERT_TRUE(shown_until(300, [&] { return strip.slogan_label->x() < 0; }));
    EXPECT_TRUE(pending_is(TickerCall::ContinueScroll, 50));
    EXPECT_TRUE(strip.state().is_scrolling);
    // No events are processed between the wait and these checks, so label, state and timer still
    // belong to the same step.
    EXPECT_EQ(strip.slogan_label->x(), strip.state().scroll_position);
    expect_one_timer();
    // At two pixels a step, getting from -2 to -6 takes two more timer shots, which shows that the
    // single-shot timer is armed again after each step.
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip.slogan_label->x() <= -6; }, 5000));
    expect_one_timer();
}

TEST_F(SloganTickerTest, ChineseTextHasAFont) {
    // Without a CJK font the slogans would render as empty boxes.
    const QFontMetrics metrics(strip.slogan_label->font());
    EXPECT_TRUE(metrics.inFont(QChar(u'精')));
    EXPECT_TRUE(metrics.inFont(QChar(u'号')));
}

}  // namespace
}  // namespace dc::test
