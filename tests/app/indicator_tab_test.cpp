/*
 * Tests the tab that compares a statistics run's indicators with chance. Helpers check its three
 * tables, heading and sum chart cell by cell and point by point against a report the test computes
 * from the same draws, so what is tested is that the tab shows the core's figures, not that the
 * figures are right. One fixture drives the tab through the whole window: before a run, over two
 * runs and through the CSV export. The other builds the tab on a bare session whose reports come
 * from a replaceable source, so that an older report can be made to arrive after a newer one.
 */
#include "app/statistics/indicator_tab.h"
#include "app/statistics/sum_chart.h"
#include "chart_pointer.h"
#include "export/indicator_csv_export.h"
#include "stats/indicators/indicator_tables.h"
#include "stats/indicators/sum_distribution.h"
#include "stats/omission.h"
#include "support/draw_fixture.h"
#include "window_fixture.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolTip>
#include <atomic>
#include <future>

namespace dc::test {
namespace {

// Every header and cell of a table view against the core's words.
void expect_table(const QTableView* table, const QStringList& header, const QList<QStringList>& rows) {
    const QAbstractItemModel* model = table->model();
    // All three tables go through this helper, so each message names the one that failed.
    const std::string name = table->accessibleName().toStdString();
    // The sizes are asserted, because comparing cells of a table with the wrong shape would only
    // add a flood of failures.
    ASSERT_EQ(model->columnCount(), header.size()) << name;
    for (int c = 0; c < header.size(); ++c)
        EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString(), header[c]) << name << " column " << c;
    ASSERT_EQ(model->rowCount(), rows.size()) << name;
    // A row shorter than the header gives empty strings through value(), so it shows up as a
    // mismatch and not as an access out of range.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < header.size(); ++c)
            EXPECT_EQ(model->index(r, c).data().toString(), rows[r].value(c))
                << name << " row " << r << " column " << c;
}

// The three tables, the heading and the chart show `expected`.
void expect_tab_shows(const QWidget& tab, const IndicatorReport& expected) {
    EXPECT_EQ(tab.findChild<QLabel*>(QStringLiteral("indicator_heading"))->text(), indicator_heading(expected));
    QList<QStringList> values, tests, overdue;
    // The expected cells come from the core's own formatting functions, so rounding and wording
    // are compared as the user reads them.
    for (const ValueCount& value : expected.values)
        values.append(value_table_cells(value, expected.draws, position_count(expected.kind)));
    for (const DistributionTest& test : expected.tests)
        tests.append(distribution_test_cells(test));
    for (const OverdueBucket& bucket : expected.overdue.buckets)
        overdue.append(overdue_table_cells(bucket));
    expect_table(tab.findChild<QTableView*>(QStringLiteral("value_table")), value_table_header(), values);
    expect_table(tab.findChild<QTableView*>(QStringLiteral("distribution_test_table")), distribution_test_header(),
                 tests);
    expect_table(tab.findChild<QTableView*>(QStringLiteral("overdue_table")), overdue_table_header(), overdue);

    const std::vector<ValueCount> sums = sum_distribution(expected);
    auto* chart = tab.findChild<SumChart*>();
    // The order matters here and in the checks below: the bars are plottable 0 and the line is
    // plottable 1, and a cast to the wrong type gives null.
    ASSERT_EQ(chart->plottableCount(), 2);
    const auto* observed = qobject_cast<QCPBars*>(chart->plottable(0));
    const auto* line = qobject_cast<QCPGraph*>(chart->plottable(1));
    ASSERT_TRUE(observed && line);
    EXPECT_EQ(observed->name(), QStringLiteral("出现次数"));
    EXPECT_EQ(line->name(), QStringLiteral("期望次数"));
    ASSERT_EQ(observed->dataCount(), static_cast<int>(sums.size()));
    ASSERT_EQ(line->dataCount(), static_cast<int>(sums.size()));
    for (int i = 0; i < observed->dataCount(); ++i) {
        const std::string sum = sums[i].value.toStdString();
        // Bars and points sit at the index of their sum in the distribution, and that shared key
        // is what lines the two series up.
        EXPECT_EQ(observed->data()->at(i)->key, i) << "sum " << sum;
        EXPECT_EQ(observed->data()->at(i)->value, static_cast<double>(sums[i].observed)) << "sum " << sum;
        EXPECT_EQ(line->data()->at(i)->key, i) << "sum " << sum;
        // Exact comparison of doubles is right here: the chart should carry the computed value
        // unchanged.
        EXPECT_EQ(line->data()->at(i)->value, sums[i].expected) << "sum " << sum;
    }
}

// The dressing of the sums' chart: colours, line, axes and legend.
void expect_sum_chart_dressing(SumChart& chart) {
    // The casts below need both series, so a chart without data stops the check here.
    ASSERT_EQ(chart.plottableCount(), 2);
    const auto* observed = qobject_cast<QCPBars*>(chart.plottable(0));
    const auto* line = qobject_cast<QCPGraph*>(chart.plottable(1));
    ASSERT_TRUE(observed && line);
    EXPECT_EQ(observed->brush().color(), QColor(0x1f, 0x77, 0xb4));
    EXPECT_EQ(line->pen().color(), QColor(0xd6, 0x27, 0x28));
    EXPECT_EQ(line->pen().widthF(), 2.0);
    EXPECT_FALSE(line->scatterStyle().isNone()) << "the line's points show";
    EXPECT_EQ(chart.xAxis->label(), QStringLiteral("和值"));
    EXPECT_EQ(chart.yAxis->label(), QStringLiteral("次数"));
    EXPECT_FALSE(chart.xAxis->grid()->visible());
    EXPECT_TRUE(chart.yAxis->grid()->visible());
    // The bars are centred on whole numbers, so half a unit is left on either side: 28 bars give
    // an axis from -0.5 to 27.5.
    EXPECT_EQ(chart.xAxis->range().lower, -0.5);
    EXPECT_EQ(chart.xAxis->range().upper, observed->dataCount() - 0.5);
    EXPECT_TRUE(chart.legend->visible());
    EXPECT_EQ(chart.legend->itemCount(), 2);
    // The layout and the tick labels are worked out while drawing, so the checks below need a
    // fresh replot.
    chart.replot();
    // Pixel rows grow downwards, so a larger top means that the legend lies below the axes.
    EXPECT_GT(chart.legend->outerRect().top(), chart.axisRect()->outerRect().bottom()) << "the legend is at the bottom";
    const QVector<QString> labels = chart.xAxis->tickVectorLabels();
    ASSERT_GE(labels.size(), 3);
    // The labels are texts made by the chart, so the first three are enough to show the step of
    // five.
    EXPECT_EQ(labels.mid(0, 3), (QVector<QString>{"0", "5", "10"})) << "a label every fifth sum";
}

// A bar and a point of the line under the pointer read out their sum's figures.
void expect_readouts(SumChart& chart, const IndicatorReport& shown) {
    const std::vector<ValueCount> sums = sum_distribution(shown);
    // The positions below use the sums at indexes 6, 7, 8 and 13, so at least 14 are needed.
    ASSERT_GT(sums.size(), 13u);
    // Turning chart coordinates into pixels depends on the current layout, which the replot brings
    // up to date.
    chart.replot();
    // Slightly right of the centre of bar 13 and at half its height, so the pointer is inside the
    // bar and not on its edge.
    move_pointer(chart, pixel_at(chart, 13.2, sums[13].observed / 2.0));
    EXPECT_EQ(QToolTip::text(), sum_readout(sums[13])) << "a bar";
    // A spot on the line itself, four fifths of the way from point 6 to point 7. With expected
    // counts of 10 and 15 it would be at 10 + 0.8 * 5 = 14. Point 7 is the nearer one, so its
    // figures are due.
    move_pointer(chart, pixel_at(chart, 6.8, sums[6].expected + 0.8 * (sums[7].expected - sums[6].expected)));
    EXPECT_EQ(QToolTip::text(), sum_readout(sums[7])) << "the line near its point 7";
    // Between the bars 7 and 8, in whichever half of the height lies farther from the line.
    const double line_there = (sums[7].expected + sums[8].expected) / 2;
    const double top = chart.yAxis->range().upper;
    // With an axis up to 20, a line at 12 puts the pointer at 6, and a line at 8 puts it at (8 +
    // 20) / 2 = 14. Either way it is well clear of the line.
    const double away = line_there > top / 2 ? line_there / 2 : (line_there + top) / 2;
    move_pointer(chart, pixel_at(chart, 7.5, away));
    // A tooltip does not vanish at once, so its end is waited for with a limit of its own.
    EXPECT_TRUE(wait_until(tooltip_gone, tooltip_fade_ms)) << "off the bars and the line, the read-out goes";
    // A second move on the empty spot, now that the old tooltip is gone, shows that the place
    // itself brings up nothing.
    move_pointer(chart, pixel_at(chart, 7.5, away));
    EXPECT_FALSE(QToolTip::isVisible()) << "and nothing shows there";
}

class IndicatorTabTest : public WindowTest {
protected:
    void run_statistics(LotteryKind kind, int rows) {
        // The table is kept so that a test can compute its expected report from the same draws.
        // The fixed seed 11 gives the same draws every time.
        table = std::make_shared<const DrawTable>(random_table(kind, rows, 11));
        window->session().draws().publish(kind, table);
        // Every kind other than P5 presses the 3D button, so this helper suits only P5 and D3.
        control<QRadioButton>(kind == LotteryKind::P5 ? "kind_p5_radio" : "kind_3d_radio")->click();
        // The press does not wait for the report; a test has to call wait_for_heading before it
        // looks at the tab.
        control<QPushButton>("statistics_button")->click();
    }

    IndicatorTab* tab() const { return window->findChild<IndicatorTab*>(); }
    QString heading() const { return control<QLabel>("indicator_heading")->text(); }

    // Until the tab shows the report whose heading is `expected`.
    bool wait_for_heading(const QString& expected) const {
        // The heading names the kind and the range. Two runs in one test must therefore differ in
        // one of them, or the wait would be satisfied by the first run's report.
        return wait_until([&] { return heading() == expected; });
    }

    DrawTablePtr table;
};

TEST_F(IndicatorTabTest, TheFifthTabWaitsForAStatisticsRun) {
    auto* tabs = control<QTabWidget>("result_tabs");
    // Asserted because the next lines reach for the tab at index 4, the fifth.
    ASSERT_GT(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(4), QStringLiteral("指标检验"));
    EXPECT_EQ(tabs->widget(4), tab());
    EXPECT_EQ(heading(), QStringLiteral("完成统计后，这里显示统计范围内各项指标与随机的比较"));
    EXPECT_EQ(control<QLabel>("indicator_note")->text(), indicator_note());
    EXPECT_TRUE(control<QLabel>("indicator_note")->wordWrap());
    EXPECT_FALSE(control<QPushButton>("export_indicator_button")->isEnabled());
    EXPECT_EQ(control<QPushButton>("export_indicator_button")->text(), QStringLiteral("导出指标CSV"));
    // No report at all before a run, rather than an empty one.
    EXPECT_EQ(tab()->report(), nullptr);
    for (const char* name : {"value_table", "distribution_test_table", "overdue_table"})
        EXPECT_EQ(control<QTableView>(name)->model()->rowCount(), 0) << name;
}

TEST_F(IndicatorTabTest, EachRunRefillsTheTabWithoutBringingItToTheFront) {
    // With the option for the tables off, a tab that is filled nonetheless cannot have been
    // waiting for them.
    ASSERT_FALSE(control<QCheckBox>("show_table_check")->isChecked()) << "the tab does not wait for the charts";
    run_statistics(LotteryKind::P5, 1200);
    // The heading puts an ideographic space, U+3000, between the kind and the range, and the
    // comparison is exact.
    ASSERT_TRUE(wait_for_heading(QStringLiteral("P5\u3000最近30期")));
    // The tab was filled in the background, and the first tab must still be the one in front.
    EXPECT_EQ(control<QTabWidget>("result_tabs")->currentIndex(), 0);
    EXPECT_TRUE(control<QPushButton>("export_indicator_button")->isEnabled());

    // The range is 30 because that period is ticked at the start. The second run, with it
    // unticked, reports on 100.
    const IndicatorReport expected = compute_indicator_report(*table, 30);
    EXPECT_EQ(control<QTableView>("value_table")->accessibleName(), QStringLiteral("指标分布"));
    EXPECT_EQ(control<QTableView>("distribution_test_table")->accessibleName(), QStringLiteral("分布检验"));
    EXPECT_EQ(control<QTableView>("overdue_table")->accessibleName(), QStringLiteral("遗漏回补检验"));
    // Fixed row counts guard against a report that is empty on both sides, which the comparison
    // below would accept.
    EXPECT_EQ(control<QTableView>("distribution_test_table")->model()->rowCount(), 7);
    EXPECT_EQ(control<QTableView>("overdue_table")->model()->rowCount(), 7);
    expect_tab_shows(*tab(), expected);
    expect_sum_chart_dressing(*tab()->findChild<SumChart*>());
    expect_readouts(*tab()->findChild<SumChart*>(), expected);

    // A later run over another kind and range, its tables on, replaces everything.
    control<QCheckBox>("period_30_check")->setChecked(false);
    // The first run had this option off, so between them the two runs cover both settings.
    control<QCheckBox>("show_table_check")->setChecked(true);
    run_statistics(LotteryKind::D3, 500);
    ASSERT_TRUE(wait_for_heading(QStringLiteral("3D\u3000最近100期")));
    EXPECT_EQ(control<QTabWidget>("result_tabs")->currentIndex(), 0);
    // The table member now holds the second run's draws, so anything left from the P5 report would
    // differ from this.
    expect_tab_shows(*tab(), compute_indicator_report(*table, 100));
    // Checked again because refilling the chart must neither lose its styling nor add a third
    // series.
    expect_sum_chart_dressing(*tab()->findChild<SumChart*>());
    EXPECT_EQ(tab()->report()->kind, LotteryKind::D3);
}

TEST_F(IndicatorTabTest, TheCsvExportWritesTheThreeTablesWhereTheUserChose) {
    run_statistics(LotteryKind::D3, 200);
    ASSERT_TRUE(wait_for_heading(QStringLiteral("3D\u3000最近30期")));
    // Given without an extension on purpose: the export has to add .csv, and the file is opened
    // under that name below.
    const QString target = QDir(data_dir.path()).filePath(QStringLiteral("指标"));
    dialogs.save_file_answers.push_back(target);
    control<QPushButton>("export_indicator_button")->click();

    // No wait is needed after the press: this export writes its file and shows its box before the
    // click returns, unlike the workbook exports.
    ASSERT_EQ(dialogs.save_pickers.size(), 1u);
    EXPECT_EQ(dialogs.save_pickers[0].title, QStringLiteral("导出指标CSV"));
    // Only the start of the proposed name is fixed, so the rest is left unchecked.
    EXPECT_TRUE(QFileInfo(dialogs.save_pickers[0].start_directory).fileName().startsWith(QStringLiteral("指标检验_")));
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, DialogCall::Kind::Info);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("成功"));
    QFile file(target + QStringLiteral(".csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared byte for byte with the core's CSV for the same draws and the same range of 30.
    EXPECT_EQ(file.readAll(), indicator_csv(compute_indicator_report(*table, 30)));

    // A path below a file cannot be written, even as root.
    QFile blocker(QDir(data_dir.path()).filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    dialogs.save_file_answers.push_back(blocker.fileName() + QStringLiteral("/指标.csv"));
    control<QPushButton>("export_indicator_button")->click();
    // The success box is still on record, so the failure is the second call, at index 1.
    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[1].kind, DialogCall::Kind::Error);
    EXPECT_EQ(dialogs.calls[1].title, QStringLiteral("错误"));
    EXPECT_TRUE(dialogs.calls[1].text.startsWith(QStringLiteral("导出失败：\n")));

    // A cancelled picker writes and shows nothing.
    control<QPushButton>("export_indicator_button")->click();
    // The answer queue is empty by now, which the fake picker gives as a cancel, and the count
    // stays at the two earlier boxes.
    EXPECT_EQ(dialogs.calls.size(), 2u);
}

// The tab on a session of its own, its runs' views counted by a source the test holds back.
class LateReportTest : public ::testing::Test {
protected:
    // The run of the newest `period` draws of `draws`, made current.
    void finish_run(const DrawTablePtr& draws, int period) {
        // All four standard periods are off and only the custom one is on, so the run's range is
        // exactly the period passed in. A period of 30 gives a report over 30 draws.
        StatisticsRequest request;
        request.kind = draws->kind();
        request.ticked_periods = {false, false, false, false};
        request.custom_period = true;
        request.custom_period_text = QString::number(period);
        StatisticsOutcome outcome = run_statistics(draws.get(), request);
        // A refused request has no run, and moving out of an empty optional below would be
        // undefined.
        ASSERT_TRUE(outcome.run);
        session.finish_statistics_run(std::make_shared<const StatisticsRun>(std::move(*outcome.run)), draws, {});
    }

    // Declared before the session, and so destroyed after it: the session is built with this
    // directory's path.
    QTemporaryDir data_dir;
    FakeDialogs dialogs;
    Session session{test_settings(), data_dir.path()};
    // A promise destroyed without a value still wakes those waiting on it, so a test that stops
    // early does not leave the source waiting for good.
    std::promise<void> release_older;
    // A shared future can be copied, which the source's lambda needs in order to be copied along
    // with what it captures.
    std::shared_future<void> older_released = release_older.get_future().share();
    // Set once the older run's report is gone: delivered and let go.
    std::shared_ptr<std::atomic<bool>> older_dropped = std::make_shared<std::atomic<bool>>(false);
};

TEST_F(LateReportTest, AnOlderRunsReportArrivingLastIsDropped) {
    // The range is how the source tells the two runs apart: 100 for the older, 30 for the newer.
    constexpr std::size_t older_range = 100;
    RunViewsSource source = [released = older_released, dropped = older_dropped](const DrawTable& draws,
                                                                                 const StatisticsRun& run) {
        // Taken from the run itself, so the source needs no count of its calls and the order in
        // which they come does not matter.
        const std::size_t range = omission_range(run);
        auto omission = std::make_shared<const OmissionView>(compute_omission(draws, range));
        if (range != older_range)
            return RunViews{omission, std::make_shared<const IndicatorReport>(compute_indicator_report(draws, range))};
        // Only the older run stops here. The newer one has to get through in the meantime, or the
        // test's first wait would time out.
        released.wait();
        // The custom deleter runs when the last holder lets go, which tells the test that the tab
        // has not kept the report.
        return RunViews{omission, std::shared_ptr<const IndicatorReport>(
                                      new IndicatorReport(compute_indicator_report(draws, range)),
                                      [dropped](const IndicatorReport* report) {
                                          // The report is deleted before the flag is set, so a
                                          // test that sees the flag knows the report is gone.
                                          delete report;
                                          *dropped = true;
                                      })};
    };
    // Set before the first run finishes, as both runs have to be served by this source.
    session.statistics().set_views_source(source);
    IndicatorTab tab(session, dialogs);
    const auto older = std::make_shared<const DrawTable>(random_table(LotteryKind::P5, 300, 2));
    const auto newer = std::make_shared<const DrawTable>(random_table(LotteryKind::D3, 300, 3));
    finish_run(older, static_cast<int>(older_range));
    finish_run(newer, 30);
    // The older report is held back, so the first one to appear can only be the newer.
    ASSERT_TRUE(wait_until([&] { return tab.report() != nullptr; }));
    const IndicatorReport expected = compute_indicator_report(*newer, 30);
    expect_tab_shows(tab, expected);

    // From here the older report can be finished and arrive late, with the newer one already on
    // show.
    release_older.set_value();
    // Until the older report has come and gone, or (wrongly) is on show.
    ASSERT_TRUE(wait_until([&] { return older_dropped->load() || tab.report()->kind == LotteryKind::P5; }));
    // The wait above also ends when the P5 report is shown, so this tells the right ending from
    // the wrong one.
    EXPECT_TRUE(older_dropped->load());
    // The whole tab is compared again, since a late report could also have changed just a table or
    // the chart.
    expect_tab_shows(tab, expected);
}

}  // namespace
}  // namespace dc::test
