/*
 * Checks how a turn of the wheel is shared between the scrolling page of the main window and the
 * scrollable widgets that lie on it. Two plain tests pin the arithmetic, from angle delta to steps
 * and from viewport height to pixels; the fixture tests then drive a real window with events. The
 * page's handler is installed only between an Enter and a Leave of the page's viewport, so a wheel
 * test sends Enter first. Results are read from the scroll bars and set against a position noted
 * before the turn.
 */
#include "app/statistics/charts_tab.h"
#include "app/views/custom_plot.h"
#include "app/window/page_wheel_scroller.h"
#include "app/window/wheel_scroll.h"
#include "support/draw_fixture.h"
#include "window_fixture.h"
#include <QRadioButton>
#include <QTabWidget>

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace dc::test {
namespace {

// A notch is 120 and the sign turns over, so 180 is one and a half notches and gives -1, while
// -359 falls just short of three and gives 2. Less than a notch either way gives 0.
TEST(WheelStepsTest, NegatedNotchesCutTowardZero) {
    const struct {
        int delta;
        int steps;
    } cases[] = {{120, -1}, {-120, 1}, {240, -2}, {-240, 2}, {180, -1}, {-180, 1},
                 {60, 0},   {-60, 0},  {0, 0},    {119, 0},  {-359, 2}, {360, -3}};
    for (const auto& c : cases) {
        EXPECT_EQ(wheel_steps(c.delta), c.steps) << "delta " << c.delta;
    }
}

// Integer division by ten with a floor of one pixel: 437 gives 43, while 5 would give 0 and is
// raised to 1.
TEST(WheelStepsTest, PageUnitIsATenthOfTheViewport) {
    EXPECT_EQ(page_unit_pixels(500), 50);
    EXPECT_EQ(page_unit_pixels(437), 43);
    EXPECT_EQ(page_unit_pixels(5), 1) << "a tiny viewport still scrolls";
    EXPECT_EQ(page_unit_pixels(0), 1);
}

// A shown window whose page and result area both have something to scroll. The three pointers
// belong to the window and are good only as long as it lives.
class PageWheelTest : public WindowTest {
protected:
    void SetUp() override {
        // The base creates the window, so it has to run before anything here touches it.
        WindowTest::SetUp();
        window->resize(800, 500);  // shorter than the page, so it can scroll
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        page = control<QScrollArea>("page");
        result = control<QPlainTextEdit>("result_area");
        scroller = window->findChild<PageWheelScroller*>();
        // control() reports a missing widget but still returns null, so the test must stop here
        // before a pointer is used.
        ASSERT_TRUE(page && result && scroller);
        QStringList lines;
        for (int i = 0; i < 300; ++i) {
            lines << QStringLiteral("第%1行").arg(i);
        }
        result->setPlainText(lines.join(u'\n'));
        ASSERT_GT(page->verticalScrollBar()->maximum(), 0);
        // Starting halfway leaves room both up and down; at either end a step would be clamped and
        // the differences would not come out as whole units.
        page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum() / 2);
    }

    // Delivers the event at once, without moving the pointer, so the handler's state can be
    // checked right after the call.
    void send(QEvent::Type type, QWidget* target) {
        QEvent event(type);
        QApplication::sendEvent(target, &event);
    }

    // The turn is given as an angle only, with an empty pixel delta. 120 is one notch, and a
    // negative vertical delta scrolls down; the orientation picks the axis that carries it.
    void wheel(QWidget* target, int delta, Qt::Orientation orientation = Qt::Vertical) {
        const QPointF inside = QPointF(target->rect().center());
        const QPoint angle = orientation == Qt::Vertical ? QPoint(0, delta) : QPoint(delta, 0);
        QWheelEvent event(inside, target->mapToGlobal(inside), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }

    int page_position() const { return page->verticalScrollBar()->value(); }
    // A QPlainTextEdit's vertical bar counts lines, not pixels, so this value is the top line
    // shown.
    int result_line() const { return result->verticalScrollBar()->value(); }
    int unit() const { return page_unit_pixels(page->viewport()->height()); }

    QScrollArea* page = nullptr;
    QPlainTextEdit* result = nullptr;
    PageWheelScroller* scroller = nullptr;
};

TEST_F(PageWheelTest, HandlerIsInstalledOnlyWhileThePointerIsInTheViewport) {
    EXPECT_FALSE(scroller->is_installed());
    send(QEvent::Enter, page->viewport());
    EXPECT_TRUE(scroller->is_installed());
    // Entering a control on the page is no leaving of the viewport.
    send(QEvent::Enter, control<QCheckBox>("show_cold_check"));
    EXPECT_TRUE(scroller->is_installed());
    send(QEvent::Leave, page->viewport());
    EXPECT_FALSE(scroller->is_installed());
}

TEST_F(PageWheelTest, PointerMovesInstallAndRemoveTheHandler) {
    auto* check_box = control<QCheckBox>("show_cold_check");
    // Goes through simulated mouse moves instead of send(), so Enter and Leave come from Qt's own
    // tracking of the pointer.
    const auto move_to = [&](QWidget* target) {
        // A control scrolled out of sight would map to a point outside the viewport. Only
        // descendants of the page's content can be scrolled into view, which leaves out the
        // viewport itself and the scroll bar.
        if (page->widget()->isAncestorOf(target)) {
            page->ensureWidgetVisible(target);
        }
        QTest::mouseMove(window.get(), target->mapTo(window.get(), target->rect().center()));
        QCoreApplication::processEvents();
    };
    move_to(page->viewport());
    EXPECT_TRUE(scroller->is_installed());
    move_to(check_box);
    EXPECT_TRUE(scroller->is_installed()) << "a control on the page is still inside the viewport";
    move_to(result->viewport());
    EXPECT_TRUE(scroller->is_installed());
    move_to(page->verticalScrollBar());
    EXPECT_FALSE(scroller->is_installed()) << "the page's scroll bar is outside the viewport";
    move_to(check_box);
    EXPECT_TRUE(scroller->is_installed());
    move_to(control<QWidget>("slogan_view"));
    EXPECT_FALSE(scroller->is_installed());
}

TEST_F(PageWheelTest, WheelOverAControlScrollsThePageByWholeUnits) {
    send(QEvent::Enter, page->viewport());
    auto* check_box = control<QCheckBox>("show_cold_check");
    // The page is not put back between cases: it stands 1, 0, 2, 2 and 2 units below its start, so
    // two units of room are enough.
    const struct {
        int delta;
        int steps;
    } cases[] = {{-120, 1}, {120, -1}, {-240, 2}, {60, 0}, {-60, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delta);
        const int before = page_position();
        wheel(check_box, c.delta);
        EXPECT_EQ(page_position() - before, c.steps * unit());
        EXPECT_FALSE(check_box->isChecked());
    }
}

TEST_F(PageWheelTest, OneNotchOverTheResultAreaScrollsItAndThePage) {
    send(QEvent::Enter, page->viewport());
    result->verticalScrollBar()->setValue(10);
    const int page_before = page_position();

    wheel(result->viewport(), -120);
    // One notch is one line here, 10 to 11, and the page moves a unit in the same turn.
    EXPECT_EQ(result_line(), 11);
    EXPECT_EQ(page_position() - page_before, unit());

    // Its scroll bars forward the same.
    wheel(result->verticalScrollBar(), 240);
    EXPECT_EQ(result_line(), 9);
    EXPECT_EQ(page_position() - page_before, -unit());
}

TEST_F(PageWheelTest, ASidewaysTurnOverTheResultAreaScrollsItsLongLinesOnly) {
    send(QEvent::Enter, page->viewport());
    // One line of 2000 wide characters overruns the area's width; the assertion below makes sure
    // that it gives a horizontal range and is not wrapped.
    result->setPlainText(QString(2000, u'宽') + QStringLiteral("\n第二行"));
    QCoreApplication::processEvents();
    ASSERT_GT(result->horizontalScrollBar()->maximum(), 0);
    const int page_before = page_position();

    wheel(result->viewport(), -120, Qt::Horizontal);
    EXPECT_GT(result->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(page_position(), page_before);
}

// The charts tab shows about one chart at a time: the wheel goes through its charts
// first, and moves the page only once they are at an end.
TEST_F(PageWheelTest, OverTheChartsTheWheelScrollsTheChartsBeforeThePage) {
    // The draws have to be in the session, under the kind chosen next, before the results are
    // calculated. The tab is then brought to the front and the events processed, so that its
    // scroll range is settled when it is read.
    window->session().draws().publish(LotteryKind::P5,
                                      std::make_shared<const DrawTable>(random_table(LotteryKind::P5, 120, 3)));
    control<QRadioButton>("kind_p5_radio")->click();
    control<QCheckBox>("show_table_check")->setChecked(true);
    window->statistics_panel().calculate_results();
    control<QTabWidget>("result_tabs")->setCurrentIndex(1);
    QCoreApplication::processEvents();
    auto* charts = window->findChild<ChartsTab*>();
    ASSERT_NE(charts, nullptr);
    QScrollBar* bar = charts->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    send(QEvent::Enter, page->viewport());

    // The wheel turns over whatever chart is under the pointer in the middle of the tab.
    const auto chart_in_middle = [charts] {
        QWidget* column = charts->widget();
        QWidget* under = column->childAt(column->mapFrom(charts->viewport(), charts->viewport()->rect().center()));
        return under != nullptr ? under : column;
    };
    ASSERT_NE(qobject_cast<QCustomPlot*>(chart_in_middle()), nullptr);
    const int page_before = page_position();
    int notches = 0;
    // The limit ends the loop if the bar never moves; the check of the maximum after it then
    // fails. The notch that reaches the end must leave the page alone too.
    while (bar->value() < bar->maximum() && notches < 100) {
        wheel(chart_in_middle(), -120);
        ++notches;
        EXPECT_EQ(page_position(), page_before) << "the page waits while the charts can move";
    }
    EXPECT_EQ(bar->value(), bar->maximum());
    // A single notch to the end would hardly show that the page waits.
    EXPECT_GT(notches, 1);
    wheel(chart_in_middle(), -120);
    EXPECT_NE(page_position(), page_before) << "at the last chart the page moves on";

    wheel(chart_in_middle(), 120);
    EXPECT_LT(bar->value(), bar->maximum()) << "turning back scrolls the charts again";
}

}  // namespace
}  // namespace dc::test
