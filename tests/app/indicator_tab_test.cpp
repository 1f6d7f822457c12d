#include "app/views/indicator_tab.h"
#include "app/views/sum_chart.h"
#include "export/indicator_csv_export.h"
#include "stats/indicators/indicator_tables.h"
#include "stats/indicators/sum_distribution.h"
#include "support/draw_fixture.h"
#include "window_fixture.h"

#include <QAbstractItemModel>
#include <QBarSeries>
#include <QBarSet>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineSeries>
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
    const std::string name = table->accessibleName().toStdString();
    ASSERT_EQ(model->columnCount(), header.size()) << name;
    for (int c = 0; c < header.size(); ++c)
        EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString(), header[c]) << name << " column " << c;
    ASSERT_EQ(model->rowCount(), rows.size()) << name;
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < header.size(); ++c)
            EXPECT_EQ(model->index(r, c).data().toString(), rows[r].value(c))
                << name << " row " << r << " column " << c;
}

// The three tables, the heading and the chart show `expected`.
void expect_tab_shows(const QWidget& tab, const IndicatorReport& expected) {
    EXPECT_EQ(tab.findChild<QLabel*>(QStringLiteral("indicator_heading"))->text(), indicator_heading(expected));
    QList<QStringList> values, tests, overdue;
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
    const QList<QAbstractSeries*> series = tab.findChild<SumChart*>()->chart()->series();
    ASSERT_EQ(series.size(), 2);
    const auto* bars = qobject_cast<QBarSeries*>(series[0]);
    const auto* line = qobject_cast<QLineSeries*>(series[1]);
    ASSERT_TRUE(bars && line);
    ASSERT_EQ(bars->count(), 1);
    const QBarSet* observed = bars->barSets()[0];
    EXPECT_EQ(observed->label(), QStringLiteral("出现次数"));
    EXPECT_EQ(line->name(), QStringLiteral("期望次数"));
    ASSERT_EQ(observed->count(), static_cast<int>(sums.size()));
    ASSERT_EQ(line->count(), static_cast<int>(sums.size()));
    for (int i = 0; i < observed->count(); ++i) {
        EXPECT_EQ(observed->at(i), static_cast<qreal>(sums[i].observed)) << "sum " << sums[i].value.toStdString();
        EXPECT_EQ(line->at(i), QPointF(i, sums[i].expected)) << "sum " << sums[i].value.toStdString();
    }
}

// A bar and a point of the line under the pointer read out their sum's figures.
void expect_readouts(const SumChart& chart, const IndicatorReport& shown) {
    const std::vector<ValueCount> sums = sum_distribution(shown);
    const QList<QAbstractSeries*> series = chart.chart()->series();
    ASSERT_EQ(series.size(), 2);
    QBarSet* observed = qobject_cast<QBarSeries*>(series[0])->barSets()[0];
    auto* line = qobject_cast<QLineSeries*>(series[1]);
    Q_EMIT observed->hovered(true, 13);
    EXPECT_EQ(QToolTip::text(), sum_readout(sums[13]));
    Q_EMIT line->hovered(QPointF(6.8, 0.0), true);
    EXPECT_EQ(QToolTip::text(), sum_readout(sums[7]));
    Q_EMIT line->hovered(QPointF(6.8, 0.0), false);
    EXPECT_TRUE(wait_until([] { return !QToolTip::isVisible(); })) << "leaving the line hides the read-out";
}

class IndicatorTabTest : public WindowTest {
protected:
    void run_statistics(LotteryKind kind, int rows) {
        table = std::make_shared<const DrawTable>(random_table(kind, rows, 11));
        window->session().draw_slots()->publish(kind, table);
        control<QRadioButton>(kind == LotteryKind::P5 ? "kind_p5_radio" : "kind_3d_radio")->click();
        control<QPushButton>("statistics_button")->click();
    }

    IndicatorTab* tab() const { return window->findChild<IndicatorTab*>(); }
    QString heading() const { return control<QLabel>("indicator_heading")->text(); }

    // Until the tab shows the report whose heading is `expected`.
    bool wait_for_heading(const QString& expected) const {
        return wait_until([&] { return heading() == expected; });
    }

    DrawTablePtr table;
};

TEST_F(IndicatorTabTest, TheFifthTabWaitsForAStatisticsRun) {
    auto* tabs = control<QTabWidget>("result_tabs");
    ASSERT_GT(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(4), QStringLiteral("指标检验"));
    EXPECT_EQ(tabs->widget(4), tab());
    EXPECT_EQ(heading(), QStringLiteral("完成统计后，这里显示统计范围内各项指标与随机的比较"));
    EXPECT_EQ(control<QLabel>("indicator_note")->text(), indicator_note());
    EXPECT_TRUE(control<QLabel>("indicator_note")->wordWrap());
    EXPECT_FALSE(control<QPushButton>("export_indicator_button")->isEnabled());
    EXPECT_EQ(control<QPushButton>("export_indicator_button")->text(), QStringLiteral("导出指标CSV"));
    EXPECT_EQ(tab()->report(), nullptr);
    for (const char* name : {"value_table", "distribution_test_table", "overdue_table"})
        EXPECT_EQ(control<QTableView>(name)->model()->rowCount(), 0) << name;
}

TEST_F(IndicatorTabTest, EachRunRefillsTheTabWithoutBringingItToTheFront) {
    ASSERT_FALSE(control<QCheckBox>("show_table_check")->isChecked()) << "the tab does not wait for the charts";
    run_statistics(LotteryKind::P5, 1200);
    ASSERT_TRUE(wait_for_heading(QStringLiteral("P5\u3000最近30期")));
    EXPECT_EQ(control<QTabWidget>("result_tabs")->currentIndex(), 0);
    EXPECT_TRUE(control<QPushButton>("export_indicator_button")->isEnabled());

    const IndicatorReport expected = compute_indicator_report(*table, 30);
    EXPECT_EQ(control<QTableView>("value_table")->accessibleName(), QStringLiteral("指标分布"));
    EXPECT_EQ(control<QTableView>("distribution_test_table")->accessibleName(), QStringLiteral("分布检验"));
    EXPECT_EQ(control<QTableView>("overdue_table")->accessibleName(), QStringLiteral("遗漏回补检验"));
    EXPECT_EQ(control<QTableView>("distribution_test_table")->model()->rowCount(), 7);
    EXPECT_EQ(control<QTableView>("overdue_table")->model()->rowCount(), 7);
    expect_tab_shows(*tab(), expected);
    expect_readouts(*tab()->findChild<SumChart*>(), expected);

    // A later run over another kind and range, its tables on, replaces everything.
    control<QCheckBox>("period_30_check")->setChecked(false);
    control<QCheckBox>("show_table_check")->setChecked(true);
    run_statistics(LotteryKind::D3, 500);
    ASSERT_TRUE(wait_for_heading(QStringLiteral("3D\u3000最近100期")));
    EXPECT_EQ(control<QTabWidget>("result_tabs")->currentIndex(), 0);
    expect_tab_shows(*tab(), compute_indicator_report(*table, 100));
    EXPECT_EQ(tab()->report()->kind, LotteryKind::D3);
}

TEST_F(IndicatorTabTest, TheCsvExportWritesTheThreeTablesWhereTheUserChose) {
    run_statistics(LotteryKind::D3, 200);
    ASSERT_TRUE(wait_for_heading(QStringLiteral("3D\u3000最近30期")));
    const QString target = QDir(data_dir.path()).filePath(QStringLiteral("指标"));
    dialogs.save_file_answers.push_back(target);
    control<QPushButton>("export_indicator_button")->click();

    ASSERT_EQ(dialogs.save_pickers.size(), 1u);
    EXPECT_EQ(dialogs.save_pickers[0].title, QStringLiteral("导出指标CSV"));
    EXPECT_TRUE(QFileInfo(dialogs.save_pickers[0].start_directory).fileName().startsWith(QStringLiteral("指标检验_")));
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, DialogCall::Kind::Info);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("成功"));
    QFile file(target + QStringLiteral(".csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), indicator_csv(compute_indicator_report(*table, 30)));

    // A path below a file cannot be written, even as root.
    QFile blocker(QDir(data_dir.path()).filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    dialogs.save_file_answers.push_back(blocker.fileName() + QStringLiteral("/指标.csv"));
    control<QPushButton>("export_indicator_button")->click();
    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[1].kind, DialogCall::Kind::Error);
    EXPECT_EQ(dialogs.calls[1].title, QStringLiteral("错误"));
    EXPECT_TRUE(dialogs.calls[1].text.startsWith(QStringLiteral("导出失败：\n")));

    // A cancelled picker writes and shows nothing.
    control<QPushButton>("export_indicator_button")->click();
    EXPECT_EQ(dialogs.calls.size(), 2u);
}

// The tab on a session of its own, its reports counted by a source the test holds back.
class LateReportTest : public ::testing::Test {
protected:
    // The run of the newest `period` draws of `draws`, made current.
    void finish_run(const DrawTablePtr& draws, int period) {
        StatisticsRequest request;
        request.kind = draws->kind();
        request.ticked_periods = {false, false, false, false};
        request.custom_period = true;
        request.custom_period_text = QString::number(period);
        StatisticsOutcome outcome = run_statistics(draws.get(), request);
        ASSERT_TRUE(outcome.run);
        session.finish_statistics_run(std::make_shared<const StatisticsRun>(std::move(*outcome.run)), draws, {});
    }

    QTemporaryDir data_dir;
    FakeDialogs dialogs;
    Session session{test_settings(), data_dir.path()};
    std::promise<void> release_older;
    std::shared_future<void> older_released = release_older.get_future().share();
    // Set once the older run's report is gone: delivered and let go.
    std::shared_ptr<std::atomic<bool>> older_dropped = std::make_shared<std::atomic<bool>>(false);
};

TEST_F(LateReportTest, AnOlderRunsReportArrivingLastIsDropped) {
    constexpr std::size_t older_range = 100;
    IndicatorSource source = [released = older_released, dropped = older_dropped](const DrawTable& draws,
                                                                                  std::size_t range) {
        if (range != older_range)
            return std::make_shared<const IndicatorReport>(compute_indicator_report(draws, range));
        released.wait();
        return std::shared_ptr<const IndicatorReport>(new IndicatorReport(compute_indicator_report(draws, range)),
                                                      [dropped](const IndicatorReport* report) {
                                                          delete report;
                                                          *dropped = true;
                                                      });
    };
    IndicatorTab tab(session, dialogs, source);
    const auto older = std::make_shared<const DrawTable>(random_table(LotteryKind::P5, 300, 2));
    const auto newer = std::make_shared<const DrawTable>(random_table(LotteryKind::D3, 300, 3));
    finish_run(older, static_cast<int>(older_range));
    finish_run(newer, 30);
    ASSERT_TRUE(wait_until([&] { return tab.report() != nullptr; }));
    const IndicatorReport expected = compute_indicator_report(*newer, 30);
    expect_tab_shows(tab, expected);

    release_older.set_value();
    // Until the older report has come and gone, or (wrongly) is on show.
    ASSERT_TRUE(wait_until([&] { return older_dropped->load() || tab.report()->kind == LotteryKind::P5; }));
    EXPECT_TRUE(older_dropped->load());
    expect_tab_shows(tab, expected);
}

}  // namespace
}  // namespace dc::test
