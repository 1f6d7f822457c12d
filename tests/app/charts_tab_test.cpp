/*
 * Feeds statistics results to a ChartsTab standing on its own and reads back what its charts hold.
 * Most tests compute a run from a draw table, draw it through update_charts, and then inspect
 * titles, axes, tick labels and bar data rather than pixels. Tests of painting, hovering and
 * layout put the tab on screen first, because positions and sizes are settled only by then. Where
 * exact counts matter, a small handmade result stands in for a computed run.
 */
#include "app/statistics/charts_tab.h"
#include "app/statistics/position_chart.h"
#include "app/views/chart_bars.h"
#include "app/views/chart_style.h"
#include "chart_pointer.h"
#include "event_loop_steps.h"
#include "stats/statistics_run.h"
#include "support/draw_fixture.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace dc::test {
namespace {

// What one chart shows, read back from its bars and its code axis.
struct ShownBar {
    // The label the code axis shows at the bar's key.
    QString code;
    // Summed over every bar found at that key, so a bar drawn twice also shows up as too high.
    double height = 0;
    QColor colour;  // of the one plottable that holds the bar
};

// A plottable of another type fails the test but is left out of the result, so callers never meet
// a null pointer.
std::vector<QCPBars*> bar_plottables(QCustomPlot* chart) {
    std::vector<QCPBars*> bars;
    for (int i = 0; i < chart->plottableCount(); ++i) {
        auto* shown = qobject_cast<QCPBars*>(chart->plottable(i));
        EXPECT_NE(shown, nullptr) << "plottable " << i << " is not bars";
        if (shown != nullptr)
            bars.push_back(shown);
    }
    return bars;
}

// Null if the axis has another sort of ticker. The ticker classes are not QObjects, hence
// dynamic_cast; the axis keeps ownership of what is returned.
QCPAxisTickerText* code_ticker(QCustomPlot* chart) {
    return dynamic_cast<QCPAxisTickerText*>(chart->xAxis->ticker().data());
}

// Joins two separate things: the ticks, which give each key its code, and the bars, which give the
// height and colour at that key. A plottable has a single brush, so bars of different colours sit
// in different plottables and all of them have to be searched for each tick. The ticks are a map
// sorted by key, so the result runs from left to right.
std::vector<ShownBar> shown_bars(QCustomPlot* chart) {
    std::vector<ShownBar> shown;
    QCPAxisTickerText* ticker = code_ticker(chart);
    if (ticker == nullptr)
        return shown;
    const std::vector<QCPBars*> plottables = bar_plottables(chart);
    for (auto tick = ticker->ticks().cbegin(); tick != ticker->ticks().cend(); ++tick) {
        ShownBar bar{tick.value(), 0, {}};
        int holders = 0;
        for (QCPBars* bars : plottables) {
            for (const QCPBarsData& data : *bars->data()) {
                // Exact comparison: a bar counts only if it stands precisely at its tick.
                if (data.key != tick.key())
                    continue;
                ++holders;
                bar.colour = bars->brush().color();
                bar.height += data.value;
            }
        }
        // No holder means a code labelled without a bar, and two mean that the same bar was drawn
        // twice.
        EXPECT_EQ(holders, 1) << "bar " << bar.code.toStdString();
        shown.push_back(bar);
    }
    return shown;
}

std::vector<QColor> colours_of(const std::vector<ShownBar>& bars) {
    std::vector<QColor> colours;
    colours.reserve(bars.size());
    for (const ShownBar& bar : bars)
        colours.push_back(bar.colour);
    return colours;
}

// A chart without a title reads as an empty string, so the comparison fails instead of the test
// crashing.
QString title_of(const QCustomPlot* chart) {
    const QCPTextElement* title = chart_title_element(*chart);
    return title != nullptr ? title->text() : QString();
}

class ChartsTabTest : public ::testing::Test {
protected:
    // `kind` overwrites the one in `request`, so callers fill in only the other settings.
    StatisticsRun run_of(const DrawTable& table, LotteryKind kind, StatisticsRequest request = {}) {
        request.kind = kind;
        StatisticsOutcome outcome = run_statistics(&table, request);
        // ASSERT needs a function returning void, so a failed run is reported here and an empty
        // one is returned in its place.
        EXPECT_TRUE(outcome.run.has_value());
        return outcome.run ? *outcome.run : StatisticsRun{};
    }

    void draw(const StatisticsRun& run) { tab.update_charts(run.period_results, run.kind); }

    std::vector<PositionChart*> charts() const { return tab.charts(); }

    // A 3D period of 30 whose tens have no values; the other two positions each hold a
    // hot 3 twice and a 7 once.
    void draw_two_bars_and_an_empty_position() {
        PeriodResult result;
        result.period = 30;
        result.kind = LotteryKind::D3;
        PositionStats filled;
        // The frequencies are shares of the three values given, not of the period of 30: 2 of 3 is
        // 66.7% and 1 of 3 is 33.3%.
        filled.all_stats = {{"3", 2, 66.7}, {"7", 1, 33.3}};
        // Only the 3 is hot, which makes its bar red and the 7's gray.
        filled.hot_codes = {{"3", 2, 66.7}};
        // The default-made entry in the middle is the tens position, without any values.
        result.positions = {filled, PositionStats{}, filled};
        PeriodResults results;
        results.insert_or_replace(result);
        tab.update_charts(results, LotteryKind::D3);
    }

    // On screen and laid out, the charts drawn at their size.
    void show_tab() {
        // Sized before it is shown, so the first layout already has the final width. Handling the
        // pending events then lets layout and painting happen; until that is done, chart sizes and
        // pixel positions are not the ones on screen.
        tab.resize(700, 600);
        tab.show();
        QCoreApplication::processEvents();
    }

    ChartsTab tab;
};

TEST_F(ChartsTabTest, OneChartPerPositionOfTheKind) {
    struct KindCase {
        LotteryKind kind;
        QStringList titles;
    };
    // The same tab takes all three kinds in turn, so the number of charts also has to grow from
    // three to five between the last two.
    const KindCase cases[] = {
        {LotteryKind::D3, {"百位统计（30期）", "十位统计（30期）", "个位统计（30期）"}},
        {LotteryKind::P3, {"百位统计（30期）", "十位统计（30期）", "个位统计（30期）"}},
        {LotteryKind::P5,
         {"百位统计（30期）", "十位统计（30期）", "个位统计（30期）", "第四位统计（30期）", "第五位统计（30期）"}},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(kind_text(c.kind).toStdString());
        draw(run_of(random_table(c.kind, 120, 7), c.kind));
        QStringList titles;
        for (PositionChart* chart : charts())
            titles << title_of(chart);
        EXPECT_EQ(titles, c.titles);
    }
}

TEST_F(ChartsTabTest, BarsFollowTheRankingWithHeightsAndColoursOfTheSmallestPeriod) {
    const StatisticsRun run = run_of(random_table(LotteryKind::P5, 400, 11), LotteryKind::P5);
    draw(run);
    const PeriodResult& smallest = run.period_results.smallest();
    // The run covers several periods, and the charts show the smallest. Everything below is
    // compared with that one.
    ASSERT_EQ(smallest.period, 30);
    const std::vector<PositionChart*> shown = charts();
    ASSERT_EQ(shown.size(), smallest.positions.size());
    for (std::size_t p = 0; p < shown.size(); ++p) {
        const PositionStats& stats = smallest.positions[p];
        SCOPED_TRACE(digit_positions(LotteryKind::P5)[static_cast<qsizetype>(p)].toStdString());
        const std::vector<ShownBar> bars = shown_bars(shown[p]);
        // The colours are compared with the tab's own rule for bars, so this shows only that the
        // chart follows it. The next two tests state the colours outright.
        const std::vector<ChartBar> expected = chart_bars(stats);
        // One bar for each digit from 0 to 9. Both sizes are asserted before the loop indexes the
        // bars, the expected bars and the ranking together.
        ASSERT_EQ(bars.size(), 10u);
        ASSERT_EQ(bars.size(), expected.size());
        for (std::size_t i = 0; i < bars.size(); ++i) {
            EXPECT_EQ(bars[i].code, stats.all_stats[i].code) << "the axis keeps the ranking order";
            EXPECT_EQ(bars[i].height, static_cast<double>(stats.all_stats[i].count));
            EXPECT_EQ(bars[i].colour, bar_qcolor(expected[i].colour)) << "bar " << i;
        }
    }
}

TEST_F(ChartsTabTest, EveryDigitOnceMakesTheFirstThreeRedAndTheRestGray) {
    // Ten draws in which each digit falls once at every position: all counts are 1, and
    // digits 0, 1 and 2 are both the hot and the cold codes.
    const QStringList draws{"012", "123", "234", "345", "456", "567", "678", "789", "890", "901"};
    StatisticsRequest request;
    request.ticked_periods = {};
    request.custom_period = true;
    // A custom period of 10 covers the ten draws exactly, so each digit is counted once at each
    // position.
    request.custom_period_text = QStringLiteral("10");
    draw(run_of(table_of(LotteryKind::D3, draws), LotteryKind::D3, request));

    const QColor red(QStringLiteral("red"));
    const QColor gray(QStringLiteral("gray"));
    ASSERT_EQ(charts().size(), 3u);
    for (PositionChart* chart : charts()) {
        SCOPED_TRACE(title_of(chart).toStdString());
        const std::vector<ShownBar> bars = shown_bars(chart);
        ASSERT_EQ(bars.size(), 10u);
        for (std::size_t i = 0; i < bars.size(); ++i) {
            // With all counts equal the ranking falls back to digit order, so bar i carries digit
            // i.
            EXPECT_EQ(bars[i].code, QString::number(i));
            EXPECT_EQ(bars[i].height, 1.0);
            // Digits 0 to 2 are on both the hot and the cold list and still come out red, so hot
            // decides the colour. Digits 3 to 9 are on neither and stay gray.
            EXPECT_EQ(bars[i].colour, i < 3 ? red : gray) << "digit " << i;
        }
    }
}

TEST_F(ChartsTabTest, FourCodeModeColoursFourBarsRed) {
    StatisticsRequest request;
    request.code_mode = CodeMode::Four;
    draw(run_of(random_table(LotteryKind::D3, 300, 5), LotteryKind::D3, request));
    const QColor red(QStringLiteral("red"));
    for (PositionChart* chart : charts()) {
        SCOPED_TRACE(title_of(chart).toStdString());
        const std::vector<QColor> colours = colours_of(shown_bars(chart));
        EXPECT_EQ(std::count(colours.begin(), colours.end(), red), 4);
        // The bars follow the ranking, so the first one belongs to the highest count.
        EXPECT_EQ(colours.front(), red) << "the most frequent digit is hot";
    }
}

TEST_F(ChartsTabTest, TitlesShowTheSmallestRequestedPeriod) {
    struct PeriodCase {
        const char* what;
        TickedPeriods ticked;  // 30, 100, 300, 1000
        const char* custom;    // nullptr: custom period off
        const char* title;
    };
    // The smallest period asked for gives the title: with 30 and 1000 off, 100 and 300 remain and
    // 100 is shown; a custom 500 beside 300 and 1000 leaves 300.
    const PeriodCase cases[] = {
        {"all four standard", {true, true, true, true}, nullptr, "百位统计（30期）"},
        {"30 off", {false, true, true, false}, nullptr, "百位统计（100期）"},
        {"custom 20 beside the standard ones", {true, true, true, true}, "20", "百位统计（20期）"},
        {"custom 500 is not the smallest", {false, false, true, true}, "500", "百位统计（300期）"},
        // The period as asked, not the 50 draws the table actually had.
        {"more than the table holds", {false, false, false, true}, nullptr, "百位统计（1000期）"},
    };
    // Only 50 draws, so most of the periods asked for are longer than the table.
    const DrawTable table = random_table(LotteryKind::D3, 50, 3);
    for (const PeriodCase& c : cases) {
        SCOPED_TRACE(c.what);
        StatisticsRequest request;
        request.ticked_periods = c.ticked;
        request.custom_period = c.custom != nullptr;
        request.custom_period_text = QString::fromUtf8(c.custom ? c.custom : "");
        draw(run_of(table, LotteryKind::D3, request));
        ASSERT_FALSE(charts().empty());
        EXPECT_EQ(title_of(charts().front()), QString::fromUtf8(c.title));
    }
}

TEST_F(ChartsTabTest, PositionWithoutValuesGetsAnEmptyChartWithItsDressing) {
    draw_two_bars_and_an_empty_position();
    ASSERT_EQ(charts().size(), 3u);
    PositionChart* empty = charts()[1];
    EXPECT_EQ(title_of(empty), QStringLiteral("十位统计（30期）"));
    EXPECT_TRUE(shown_bars(empty).empty());
    // shown_bars goes by the tick labels and would miss a bar without one, so the bar data is
    // checked for being empty as well.
    for (QCPBars* bars : bar_plottables(empty))
        EXPECT_TRUE(bars->data()->isEmpty());
    EXPECT_EQ(empty->xAxis->label(), QStringLiteral("号码"));
    EXPECT_EQ(empty->yAxis->label(), QStringLiteral("出现次数"));
    EXPECT_EQ(empty->yAxis->range().lower, 0.0);
    // With no counts the range would collapse to nothing; it runs from 0 to 1 instead, as
    // nice_scale(0, 0) gives.
    EXPECT_EQ(empty->yAxis->range().upper, 1.0) << "a scale even without counts";
    EXPECT_EQ(shown_bars(charts()[0]).size(), 2u);
}

TEST_F(ChartsTabTest, CountsAreLabelledInNiceStepsAndCodesUnderTheirBars) {
    draw_two_bars_and_an_empty_position();
    PositionChart* chart = charts()[0];
    // Tick labels are worked out during a replot, so one is needed before they are read.
    chart->replot();
    // The highest count is 2, which gives an axis from 0 to 2 in steps of 0.5, half counts
    // included.
    EXPECT_EQ(chart->yAxis->tickVectorLabels(), (QVector<QString>{"0", "0.5", "1", "1.5", "2"}));
    EXPECT_EQ(chart->xAxis->tickVectorLabels(), (QVector<QString>{"3", "7"}));
}

TEST_F(ChartsTabTest, AxesGridAndChineseFonts) {
    draw(run_of(random_table(LotteryKind::D3, 40, 9), LotteryKind::D3));
    ASSERT_FALSE(QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        << "a CJK font (fonts-noto-cjk) must be installed for the chart texts";
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    for (PositionChart* chart : charts()) {
        SCOPED_TRACE(title_of(chart).toStdString());
        EXPECT_FALSE(chart->legend->visible());
        const QFont title = chart_title_element(*chart)->font();
        // QFontInfo tells which font is really used, not which was asked for, so a family replaced
        // by a non-Chinese one is noticed.
        EXPECT_TRUE(chinese.contains(QFontInfo(title).family())) << QFontInfo(title).family().toStdString();
        EXPECT_EQ(title.pointSize(), 12);
        EXPECT_TRUE(title.bold());
        struct AxisCase {
            QCPAxis* axis;
            QString title;
            QPen grid;  // the pen of the lines drawn
        };
        // The codes' grid lines stand between two bars, where that axis has its sub-ticks.
        const AxisCase axes[] = {{chart->xAxis, QStringLiteral("号码"), chart->xAxis->grid()->subGridPen()},
                                 {chart->yAxis, QStringLiteral("出现次数"), chart->yAxis->grid()->pen()}};
        for (const AxisCase& a : axes) {
            EXPECT_EQ(a.axis->label(), a.title);
            EXPECT_TRUE(a.axis->grid()->visible());
            EXPECT_EQ(a.grid.style(), Qt::SolidLine);
            // QColor stores alpha as an integer, so 0.3 comes back slightly off.
            EXPECT_NEAR(a.grid.color().alphaF(), 0.3, 0.01);
            EXPECT_TRUE(chinese.contains(QFontInfo(a.axis->labelFont()).family()));
            EXPECT_EQ(a.axis->labelFont().pointSize(), 10);
            EXPECT_EQ(a.axis->tickLabelFont().pointSize(), 9);
        }
        EXPECT_TRUE(chart->xAxis->grid()->subGridVisible());
        EXPECT_EQ(chart->xAxis->grid()->pen().style(), Qt::NoPen) << "no grid line through the middle of a bar";
    }
}

TEST_F(ChartsTabTest, ASecondCallReplacesTheFirst) {
    draw(run_of(random_table(LotteryKind::P5, 60, 1), LotteryKind::P5));
    ASSERT_EQ(charts().size(), 5u);
    // A QPointer turns null once its object is destroyed. No events are handled between the next
    // draw and the check, so a chart merely scheduled for deletion would still be found.
    const QPointer<PositionChart> old_chart = charts().front();

    draw(run_of(random_table(LotteryKind::D3, 60, 2), LotteryKind::D3));
    EXPECT_EQ(charts().size(), 3u);
    EXPECT_TRUE(old_chart.isNull()) << "the previous charts are gone at once";
    // Counts the plots that are really children of the tab, which would reveal an old chart that
    // charts() no longer lists.
    EXPECT_EQ(tab.findChildren<QCustomPlot*>().size(), 3);

    tab.update_charts(PeriodResults{}, LotteryKind::D3);
    EXPECT_TRUE(charts().empty()) << "an empty run leaves the tab empty";
    EXPECT_TRUE(tab.findChildren<QCustomPlot*>().isEmpty());
}

TEST_F(ChartsTabTest, UntilTheFirstChartsOneLineSaysWhatBringsThem) {
    // Looked up afresh each time, because the label is removed when charts are drawn and a kept
    // pointer would then dangle.
    const auto hint = [this] { return tab.findChild<QLabel*>(QStringLiteral("charts_hint")); };
    // isVisible() is true only for a widget whose parents are shown too, so the tab has to be on
    // screen.
    show_tab();
    ASSERT_NE(hint(), nullptr);
    EXPECT_TRUE(hint()->isVisible());
    EXPECT_EQ(hint()->text(), QStringLiteral("勾选\"显示统计表格\"后开始统计，这里显示各位置的号码分布图"));
    EXPECT_FALSE(hint()->wordWrap()) << "one line";

    tab.update_charts(PeriodResults{}, LotteryKind::D3);
    ASSERT_NE(hint(), nullptr) << "an empty run draws no charts";
    EXPECT_TRUE(hint()->isVisible());

    draw(run_of(random_table(LotteryKind::D3, 60, 3), LotteryKind::D3));
    EXPECT_EQ(hint(), nullptr) << "the charts take its place";
    // The same empty result as before the first charts, but now the hint stays away: what counts
    // is whether charts were ever drawn.
    tab.update_charts(PeriodResults{}, LotteryKind::D3);
    EXPECT_EQ(hint(), nullptr) << "once charts were drawn an empty run leaves the tab empty";
    EXPECT_TRUE(charts().empty());
}

TEST_F(ChartsTabTest, ChartsAreFourInchesHighAndTheTabScrolls) {
    draw(run_of(random_table(LotteryKind::P5, 60, 4), LotteryKind::P5));
    // Far too low for five charts: at 96 dots per inch each is 384 px high, 1920 px together
    // against 600, so the tab has to scroll instead of squeezing them.
    tab.resize(700, 600);
    tab.show();
    QCoreApplication::processEvents();
    const auto views = tab.findChildren<PositionChart*>();
    ASSERT_EQ(views.size(), 5);
    // Worked out from the logical resolution, so the test holds on screens of any density.
    const int four_inches = qRound(4.0 * tab.logicalDpiY());
    for (PositionChart* view : views) {
        EXPECT_EQ(view->sizeHint(), QSize(qRound(8.0 * tab.logicalDpiX()), four_inches));
        EXPECT_GE(view->height(), four_inches);
        EXPECT_LE(view->width(), tab.width()) << "charts follow the tab's width";
    }
    EXPECT_GT(tab.verticalScrollBar()->maximum(), 0);
    // QRect::bottom() is the last row inside the chart, one less than top plus height, hence the
    // extra 1. A chart at y 5 with height 384 has its bottom at 388; the next starts at 399, which
    // leaves 10.
    EXPECT_EQ(views[1]->y() - views[0]->geometry().bottom() - 1, 10) << "5 px around each chart";
}

TEST_F(ChartsTabTest, BarsArePaintedInTheirColoursOnAWhiteGround) {
    draw_two_bars_and_an_empty_position();
    show_tab();
    PositionChart* chart = charts()[0];
    const QImage picture = chart->grab().toImage();
    struct SpotCase {
        const char* what;
        double key;
        double value;
        QColor colour;
    };
    // Keys 0 and 1 are the bars of the 3 and the 7, two and one high, so the first two spots lie
    // halfway up their bars. The third avoids the grid line midway between the bars at 0.5 and the
    // horizontal ones at 0 and 0.5.
    const SpotCase spots[] = {
        {"the hot code's bar", 0.0, 1.0, QColor(0xff, 0x00, 0x00)},
        {"the other code's bar", 1.0, 0.5, QColor(0x80, 0x80, 0x80)},
        {"between the bars, off the grid lines", 0.45, 0.25, QColor(0xff, 0xff, 0xff)},
    };
    for (const SpotCase& spot : spots) {
        SCOPED_TRACE(spot.what);
        const QPoint at = pixel_at(*chart, spot.key, spot.value).toPoint();
        EXPECT_EQ(picture.pixelColor(at).rgb(), spot.colour.rgb());
    }
}

TEST_F(ChartsTabTest, HoveringABarShowsItsDigitCountAndFrequency) {
    draw_two_bars_and_an_empty_position();
    show_tab();
    PositionChart* chart = charts()[0];
    struct PointerCase {
        const char* what;
        double key;
        double value;
        const char* tooltip;  // empty: none shows
    };
    // The second bar is one high and still covers 1.3, so 1.5 is above it, while 0.5 lies in the
    // gap between the two bars.
    const PointerCase cases[] = {
        {"the middle of the first bar", 0.0, 1.0, "号码：3\n出现次数：2\n频率：66.7%"},
        {"the second bar off its middle", 1.3, 0.2, "号码：7\n出现次数：1\n频率：33.3%"},
        {"above the second bar", 1.0, 1.5, ""},
        {"between the bars", 0.5, 0.5, ""},
    };
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts with the first bar's read-out showing, so that its replacement or
        // disappearance can be seen.
        move_pointer(*chart, pixel_at(*chart, 0.0, 1.0));
        ASSERT_TRUE(QToolTip::isVisible());
        move_pointer(*chart, pixel_at(*chart, c.key, c.value));
        if (*c.tooltip != '\0') {
            EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.tooltip));
            continue;
        }
        EXPECT_TRUE(step_until(tooltip_gone, tooltip_fade_ms)) << "moving off the bars hides the read-out";
        // Pointing at the same spot again, now that the old read-out is gone, shows that the spot
        // brings up none of its own.
        move_pointer(*chart, pixel_at(*chart, c.key, c.value));
        EXPECT_FALSE(QToolTip::isVisible()) << "and nothing shows there";
    }
    // The last case left no read-out showing, so one is brought up again for the leave event to
    // hide.
    move_pointer(*chart, pixel_at(*chart, 0.0, 1.0));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(chart, &leave);
    EXPECT_TRUE(step_until(tooltip_gone, tooltip_fade_ms)) << "leaving the chart hides the read-out";
}

}  // namespace
}  // namespace dc::test
