/*
 * Feeds statistics into the charts tab and reads the result back from the chart objects, not from
 * pixels. Most tests compute a run from a draw table, pass its period results to the tab and
 * compare titles, bars and colours with the smallest period of that run. The helpers at the top
 * join the axis categories with the stacked bar sets to rebuild one record per bar. Other tests
 * cover fonts, sizes, replacement of old charts and tooltips. Chart pointers last only until the
 * next update, which deletes the charts.
 */
#include "app/views/charts_tab.h"
#include "app/views/chart_bars.h"
#include "app/views/position_chart.h"
#include "stats/statistics_run.h"
#include "support/draw_fixture.h"
#include "support/qt_printers.h"

#include <QAbstractAxis>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPointer>
#include <QScrollBar>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace dc::test {
namespace {

// What one chart shows, read back from the chart objects.
struct ShownBar {
    QString code;
    qreal height = 0;
    QColor colour;  // of the one set that holds the bar; invalid for a bar of height 0
};

// A failed expectation is recorded without ending the test, because a fatal assertion cannot be
// used in a function that returns a value. The result is null when there is no series or the first
// one is of another type.
QStackedBarSeries* bar_series(QChart* chart) {
    const auto series = chart->series();
    EXPECT_EQ(series.size(), 1);
    return series.isEmpty() ? nullptr : qobject_cast<QStackedBarSeries*>(series.first());
}

// Null when there is no horizontal axis or the first one is not a category axis, so callers can
// test for both at once.
QBarCategoryAxis* code_axis(QChart* chart) {
    const auto axes = chart->axes(Qt::Horizontal);
    return axes.isEmpty() ? nullptr : qobject_cast<QBarCategoryAxis*>(axes.first());
}

QValueAxis* count_axis(QChart* chart) {
    const auto axes = chart->axes(Qt::Vertical);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
}

// A bar's place on the axis is also its index in every set. The set that holds the bar has its
// count there and the others have 0, so the sum over the sets is the height and the one non-zero
// set gives the colour. A missing axis or series gives an empty list.
std::vector<ShownBar> shown_bars(QChart* chart) {
    std::vector<ShownBar> bars;
    QBarCategoryAxis* axis = code_axis(chart);
    QStackedBarSeries* series = bar_series(chart);
    if (axis == nullptr || series == nullptr)
        return bars;
    for (const QString& code : axis->categories()) {
        // The number of bars collected so far is the index of the current category.
        const int i = static_cast<int>(bars.size());
        ShownBar bar{code, 0, {}};
        for (QBarSet* set : series->barSets()) {
            // A set may be shorter than the axis; a missing value counts as 0.
            const qreal value = i < set->count() ? set->at(i) : 0;
            if (value != 0) {
                // A valid colour at this point means an earlier set already held a value for this
                // bar.
                EXPECT_FALSE(bar.colour.isValid()) << "bar " << code.toStdString() << " is in two sets";
                bar.colour = set->color();
            }
            bar.height += value;
        }
        bars.push_back(bar);
    }
    return bars;
}

// Keeps one entry per bar, so a bar of height 0 adds an invalid colour and positions still match.
std::vector<QColor> colours_of(const std::vector<ShownBar>& bars) {
    std::vector<QColor> colours;
    colours.reserve(bars.size());
    for (const ShownBar& bar : bars)
        colours.push_back(bar.colour);
    return colours;
}

class ChartsTabTest : public ::testing::Test {
protected:
    // The kind argument overrides the one in the request. When no run comes back, the failure is
    // recorded and an empty run returned, so that the caller does not read an empty optional.
    StatisticsRun run_of(const DrawTable& table, LotteryKind kind, StatisticsRequest request = {}) {
        request.kind = kind;
        StatisticsOutcome outcome = run_statistics(&table, request);
        EXPECT_TRUE(outcome.run.has_value());
        return outcome.run ? *outcome.run : StatisticsRun{};
    }

    void draw(const StatisticsRun& run) { tab.update_charts(run.period_results, run.kind); }

    std::vector<QChart*> charts() const { return tab.charts(); }

    ChartsTab tab;
};

TEST_F(ChartsTabTest, OneChartPerPositionOfTheKind) {
    struct KindCase {
        LotteryKind kind;
        QStringList titles;
    };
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
        for (QChart* chart : charts())
            titles << chart->title();
        // Comparing whole lists checks the number of charts and their order as well as the texts.
        EXPECT_EQ(titles, c.titles);
    }
}

TEST_F(ChartsTabTest, BarsFollowTheRankingWithHeightsAndColoursOfTheSmallestPeriod) {
    const StatisticsRun run = run_of(random_table(LotteryKind::P5, 400, 11), LotteryKind::P5);
    draw(run);
    const PeriodResult& smallest = run.period_results.smallest();
    // Pins the period that a default request makes the smallest, so a changed default shows up
    // here and not as a puzzling mismatch of bars.
    ASSERT_EQ(smallest.period, 30);
    const std::vector<QChart*> shown = charts();
    ASSERT_EQ(shown.size(), smallest.positions.size());
    for (std::size_t p = 0; p < shown.size(); ++p) {
        const PositionStats& stats = smallest.positions[p];
        SCOPED_TRACE(digit_positions(LotteryKind::P5)[static_cast<qsizetype>(p)].toStdString());
        const std::vector<ShownBar> bars = shown_bars(shown[p]);
        const std::vector<ChartBar> expected = chart_bars(stats);
        // Digits that never fell keep their place on the axis, so there are ten bars whatever the
        // draws.
        ASSERT_EQ(bars.size(), 10u);
        ASSERT_EQ(bars.size(), expected.size());
        for (std::size_t i = 0; i < bars.size(); ++i) {
            EXPECT_EQ(bars[i].code, stats.all_stats[i].code) << "the axis keeps the ranking order";
            EXPECT_EQ(bars[i].height, static_cast<qreal>(stats.all_stats[i].count));
            // A bar of height 0 is in no set that could give it a colour, so only its code and
            // height are compared.
            if (bars[i].height > 0) {
                EXPECT_EQ(bars[i].colour, bar_qcolor(expected[i].colour)) << "bar " << i;
            }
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
    // A period of 10 takes in exactly the ten draws above and is below each of the standard
    // periods, so it is the one charted.
    request.custom_period_text = QStringLiteral("10");
    draw(run_of(table_of(LotteryKind::D3, draws), LotteryKind::D3, request));

    const QColor red(QStringLiteral("red"));
    const QColor gray(QStringLiteral("gray"));
    ASSERT_EQ(charts().size(), 3u);
    for (QChart* chart : charts()) {
        SCOPED_TRACE(chart->title().toStdString());
        const std::vector<ShownBar> bars = shown_bars(chart);
        ASSERT_EQ(bars.size(), 10u);
        for (std::size_t i = 0; i < bars.size(); ++i) {
            // With equal counts the ranking falls back to ascending digits, so bar i stands for
            // digit i.
            EXPECT_EQ(bars[i].code, QString::number(i));
            EXPECT_EQ(bars[i].height, 1.0);
            // Digits 0 to 2 are in both lists and come out red, because hot wins over cold; no bar
            // is left to be blue.
            EXPECT_EQ(bars[i].colour, i < 3 ? red : gray) << "digit " << i;
        }
    }
}

TEST_F(ChartsTabTest, FourCodeModeColoursFourBarsRed) {
    StatisticsRequest request;
    request.code_mode = CodeMode::Four;
    draw(run_of(random_table(LotteryKind::D3, 300, 5), LotteryKind::D3, request));
    const QColor red(QStringLiteral("red"));
    for (QChart* chart : charts()) {
        SCOPED_TRACE(chart->title().toStdString());
        const std::vector<QColor> colours = colours_of(shown_bars(chart));
        // An exact count, so a fifth red bar fails as surely as a missing fourth.
        EXPECT_EQ(std::count(colours.begin(), colours.end(), red), 4);
        EXPECT_EQ(colours.front(), red) << "the most frequent digit is hot";
    }
}

// The title goes by the smallest period asked for, whether ticked or custom: 20 beside 30, 100,
// 300 and 1000 gives 20, while 500 beside 300 and 1000 gives 300.
TEST_F(ChartsTabTest, TitlesShowTheSmallestRequestedPeriod) {
    struct PeriodCase {
        const char* what;
        TickedPeriods ticked;  // 30, 100, 300, 1000
        const char* custom;    // nullptr: custom period off
        const char* title;
    };
    const PeriodCase cases[] = {
        {"all four standard", {true, true, true, true}, nullptr, "百位统计（30期）"},
        {"30 off", {false, true, true, false}, nullptr, "百位统计（100期）"},
        {"custom 20 beside the standard ones", {true, true, true, true}, "20", "百位统计（20期）"},
        {"custom 500 is not the smallest", {false, false, true, true}, "500", "百位统计（300期）"},
        // The period as asked, not the 50 draws the table actually had.
        {"more than the table holds", {false, false, false, true}, nullptr, "百位统计（1000期）"},
    };
    const DrawTable table = random_table(LotteryKind::D3, 50, 3);
    for (const PeriodCase& c : cases) {
        SCOPED_TRACE(c.what);
        StatisticsRequest request;
        request.ticked_periods = c.ticked;
        request.custom_period = c.custom != nullptr;
        request.custom_period_text = QString::fromUtf8(c.custom ? c.custom : "");
        draw(run_of(table, LotteryKind::D3, request));
        ASSERT_FALSE(charts().empty());
        EXPECT_EQ(charts().front()->title(), QString::fromUtf8(c.title));
    }
}

TEST_F(ChartsTabTest, PositionWithoutValuesGetsAnEmptyChartWithItsDressing) {
    PeriodResult result;
    result.period = 30;
    result.kind = LotteryKind::D3;
    PositionStats filled;
    filled.all_stats = {{"3", 2, 66.7}, {"7", 1, 33.3}};
    filled.hot_codes = {{"3", 2, 66.7}};
    // The empty position sits between two filled ones, so a chart that was skipped would shift the
    // third into its place and be noticed.
    result.positions = {filled, PositionStats{}, filled};
    PeriodResults results;
    results.insert_or_replace(result);
    tab.update_charts(results, LotteryKind::D3);

    ASSERT_EQ(charts().size(), 3u);
    QChart* empty = charts()[1];
    EXPECT_EQ(empty->title(), QStringLiteral("十位统计（30期）"));
    EXPECT_TRUE(shown_bars(empty).empty());
    for (QBarSet* set : bar_series(empty)->barSets())
        EXPECT_EQ(set->count(), 0);
    // shown_bars also returns an empty list when an axis or series is missing, so the axes need a
    // check of their own.
    ASSERT_NE(code_axis(empty), nullptr);
    ASSERT_NE(count_axis(empty), nullptr);
    EXPECT_EQ(shown_bars(charts()[0]).size(), 2u);
}

TEST_F(ChartsTabTest, AxesGridAndChineseFonts) {
    draw(run_of(random_table(LotteryKind::D3, 40, 9), LotteryKind::D3));
    // Without such a font the family checks below would fail for a reason that lies in the
    // machine, so this stops the test with a clear message.
    ASSERT_FALSE(QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        << "a CJK font (fonts-noto-cjk) must be installed for the chart texts";
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    for (QChart* chart : charts()) {
        SCOPED_TRACE(chart->title().toStdString());
        EXPECT_FALSE(chart->legend()->isVisible());
        // QFontInfo tells which font is really used after matching, whereas the QFont itself would
        // only repeat the family that was asked for.
        EXPECT_TRUE(chinese.contains(QFontInfo(chart->titleFont()).family()))
            << QFontInfo(chart->titleFont()).family().toStdString();
        QAbstractAxis* axes[] = {code_axis(chart), count_axis(chart)};
        const QString titles[] = {QStringLiteral("号码"), QStringLiteral("出现次数")};
        for (int a = 0; a < 2; ++a) {
            ASSERT_NE(axes[a], nullptr);
            EXPECT_EQ(axes[a]->titleText(), titles[a]);
            EXPECT_TRUE(axes[a]->isGridLineVisible());
            // QColor keeps alpha as a whole number of steps, so 0.3 comes back only approximately.
            EXPECT_NEAR(axes[a]->gridLineColor().alphaF(), 0.3, 0.01);
            EXPECT_TRUE(chinese.contains(QFontInfo(axes[a]->titleFont()).family()));
        }
    }
}

TEST_F(ChartsTabTest, ASecondCallReplacesTheFirst) {
    draw(run_of(random_table(LotteryKind::P5, 60, 1), LotteryKind::P5));
    ASSERT_EQ(charts().size(), 5u);
    // A QPointer turns null when its object is destroyed, which makes the deletion visible without
    // touching a dead chart.
    const QPointer<QChart> old_chart = charts().front();

    draw(run_of(random_table(LotteryKind::D3, 60, 2), LotteryKind::D3));
    EXPECT_EQ(charts().size(), 3u);
    // No events are processed between the two draws, so a deletion merely put off with deleteLater
    // would fail here.
    EXPECT_TRUE(old_chart.isNull()) << "the previous charts are gone at once";
    // Counts the views among all descendants of the tab, so one left behind from the five earlier
    // charts would show.
    EXPECT_EQ(tab.findChildren<QChartView*>().size(), 3);

    tab.update_charts(PeriodResults{}, LotteryKind::D3);
    EXPECT_TRUE(charts().empty()) << "an empty run leaves the tab empty";
    EXPECT_TRUE(tab.findChildren<QChartView*>().isEmpty());
}

TEST_F(ChartsTabTest, ChartsAreFourInchesHighAndTheTabScrolls) {
    draw(run_of(random_table(LotteryKind::P5, 60, 4), LotteryKind::P5));
    tab.resize(700, 600);
    tab.show();
    // Lets the pending show and layout events run; the geometry read below is not settled before
    // that.
    QCoreApplication::processEvents();
    const auto views = tab.findChildren<QChartView*>();
    ASSERT_EQ(views.size(), 5);
    // Inches are turned into pixels with the screen's logical resolution: at 96 dots per inch a
    // chart is 384 high and prefers a width of 768.
    const int four_inches = qRound(4.0 * tab.logicalDpiY());
    for (QChartView* view : views) {
        EXPECT_EQ(view->sizeHint(), QSize(qRound(8.0 * tab.logicalDpiX()), four_inches));
        EXPECT_GE(view->height(), four_inches);
        EXPECT_LE(view->width(), tab.width()) << "charts follow the tab's width";
    }
    // Five charts of at least four inches cannot fit into a height of 600 at common resolutions;
    // at 96 dots per inch they need 1920 pixels.
    EXPECT_GT(tab.verticalScrollBar()->maximum(), 0);
    // QRect::bottom() is the last row inside the view, hence the extra 1. A view at y 5 with
    // height 384 has its bottom at 388, and a next view at y 399 leaves 399 - 388 - 1 = 10 pixels,
    // 5 from each chart.
    EXPECT_EQ(views[1]->y() - views[0]->geometry().bottom() - 1, 10) << "5 px around each chart";
}

TEST_F(ChartsTabTest, HoveringABarShowsItsDigitCountAndFrequency) {
    const StatisticsRun run = run_of(random_table(LotteryKind::D3, 80, 6), LotteryKind::D3);
    draw(run);
    tab.show();
    const DigitStat& top = run.period_results.smallest().positions[0].all_stats[0];
    // The top digit of the ranking is hot, so its bar lies in the red set, the first one in the
    // series, at index 0.
    QBarSet* red = bar_series(charts()[0])->barSets().first();
    // Emitting the signal by hand stands in for the mouse, so the test needs no pointer position.
    Q_EMIT red->hovered(true, 0);
    EXPECT_EQ(QToolTip::text(), bar_tooltip({top.code, top.count, top.frequency, BarColour::Red}));
    Q_EMIT red->hovered(false, 0);
    // The tooltip is shared by the whole application, so it is hidden here to keep its text from
    // reaching later tests.
    QToolTip::hideText();
}

}  // namespace
}  // namespace dc::test
