#include "app/views/backtest_analysis_tab.h"
#include "app/session.h"
#include "app/views/chance_chart.h"
#include "export/chance_csv_export.h"
#include "support/draw_fixture.h"
#include "validation/chance_table.h"
#include "validation/validation_run.h"
#include "window_fixture.h"

#include <QAbstractItemModel>
#include <QChart>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

namespace dc::test {
namespace {

class BacktestAnalysisTest : public WindowTest {
protected:
    void run_backtest(LotteryKind kind, int rows, const QString& entry, bool cold) {
        window->session().draw_slots()->publish(kind, std::make_shared<const DrawTable>(random_table(kind, rows, 5)));
        control<QRadioButton>(kind == LotteryKind::P5 ? "kind_p5_radio" : "kind_3d_radio")->click();
        control<QLineEdit>("validation_period_entry")->setText(entry);
        control<QCheckBox>("validate_cold_check")->setChecked(cold);
        const auto before = window->session().current_validation();
        control<QPushButton>("validation_button")->click();
        ASSERT_TRUE(wait_until([&] {
            return window->session().current_validation() != before &&
                   control<QPushButton>("validation_button")->isEnabled();
        }));
    }

    QTableView* table() const { return control<QTableView>("comparison_table"); }
    QTabWidget* tabs() const { return control<QTabWidget>("result_tabs"); }
    ChanceChart* chart() const { return control<ChanceChart>("chance_chart"); }

    // The window on screen with the report in front, as after every back-test.
    void show_window() {
        window->show();
        tabs()->setCurrentIndex(0);
    }

    void bring_tab_to_front() { tabs()->setCurrentIndex(tabs()->indexOf(window->findChild<BacktestAnalysisTab*>())); }

    // The heading, every cell and every chart line are those of the session's current run.
    void expect_tab_shows_current_run() const {
        const ChanceComparison expected = compare_with_chance(*window->session().current_validation());
        EXPECT_EQ(control<QLabel>("comparison_heading")->text(), chance_heading(expected));
        const QAbstractItemModel* model = table()->model();
        ASSERT_EQ(model->rowCount(), static_cast<int>(expected.rows.size()));
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c)
                EXPECT_EQ(model->index(r, c).data().toString(), chance_table_cells(expected.rows[r])[c]);
        const QList<QAbstractSeries*> lines = chart()->chart()->series();
        ASSERT_EQ(lines.size(), 2 * static_cast<int>(expected.moving_rates.size()));
        for (int l = 0; l < lines.size(); ++l) {
            const auto* line = qobject_cast<QLineSeries*>(lines[l]);
            ASSERT_NE(line, nullptr);
            const std::vector<MovingRatePoint>& points = expected.moving_rates[l / 2];
            ASSERT_EQ(line->count(), static_cast<int>(points.size())) << line->name().toStdString();
            for (int i = 0; i < line->count(); ++i) {
                const double rate = l % 2 == 0 ? points[i].hit_rate : points[i].expected_rate;
                EXPECT_EQ(line->at(i), QPointF(i, rate)) << line->name().toStdString() << " point " << i;
            }
        }
    }
};

TEST_F(BacktestAnalysisTest, EachBacktestRefillsTheTabWithoutBringingItToTheFront) {
    show_window();
    run_backtest(LotteryKind::P5, 200, QStringLiteral("150"), true);
    auto* tabs = this->tabs();
    EXPECT_EQ(tabs->currentIndex(), 0) << "the back-test keeps showing the report";
    bring_tab_to_front();
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("回测分析"));
    EXPECT_EQ(table()->accessibleName(), QStringLiteral("回测与随机对比"));

    const ChanceComparison expected = compare_with_chance(*window->session().current_validation());
    EXPECT_EQ(control<QLabel>("comparison_heading")->text(), QStringLiteral("P5\u3000验证150期，计入统计150期"));
    const QAbstractItemModel* model = table()->model();
    ASSERT_EQ(model->rowCount(), 12);
    ASSERT_EQ(model->columnCount(), 11);
    for (int c = 0; c < model->columnCount(); ++c)
        EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString(), chance_table_header()[c]);
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c)
            EXPECT_EQ(model->index(r, c).data().toString(), chance_table_cells(expected.rows[r])[c]);

    // The next run, without cold codes, replaces the rows.
    run_backtest(LotteryKind::D3, 60, QStringLiteral("30"), false);
    EXPECT_EQ(tabs->currentIndex(), 0);
    bring_tab_to_front();
    EXPECT_EQ(control<QLabel>("comparison_heading")->text(), QStringLiteral("3D\u3000验证30期，计入统计30期"));
    EXPECT_EQ(table()->model()->rowCount(), 6);
}

TEST_F(BacktestAnalysisTest, ARunFinishedOutOfSightIsDrawnWhenTheTabComesIntoView) {
    show_window();
    run_backtest(LotteryKind::P5, 200, QStringLiteral("150"), true);
    EXPECT_EQ(table()->model()->rowCount(), 0) << "a tab out of sight is not drawn";
    EXPECT_TRUE(chart()->chart()->series().isEmpty());
    bring_tab_to_front();
    expect_tab_shows_current_run();

    // Two runs while the report is in front: the tab comes up with the newer one.
    tabs()->setCurrentIndex(0);
    run_backtest(LotteryKind::D3, 60, QStringLiteral("30"), false);
    run_backtest(LotteryKind::D3, 90, QStringLiteral("70"), true);
    bring_tab_to_front();
    EXPECT_EQ(control<QLabel>("comparison_heading")->text(), QStringLiteral("3D\u3000验证70期，计入统计70期"));
    expect_tab_shows_current_run();
}

TEST_F(BacktestAnalysisTest, ATabInViewIsRedrawnAsTheRunBecomesCurrent) {
    show_window();
    bring_tab_to_front();
    // Read the moment the session makes the run current, before the report tab returns.
    int rows_when_current = -1;
    QObject::connect(&window->session(), &Session::validation_run_changed, window.get(),
                     [&] { rows_when_current = table()->model()->rowCount(); });
    run_backtest(LotteryKind::D3, 80, QStringLiteral("50"), false);
    EXPECT_EQ(rows_when_current, 6);
    expect_tab_shows_current_run();
}

TEST_F(BacktestAnalysisTest, TheCsvExportWritesTheCurrentRunWithoutTheTabEverShown) {
    show_window();
    run_backtest(LotteryKind::P5, 200, QStringLiteral("150"), true);
    run_backtest(LotteryKind::D3, 80, QStringLiteral("50"), false);
    ASSERT_EQ(table()->model()->rowCount(), 0) << "the tab was never drawn";

    const QString target = QDir(data_dir.path()).filePath(QStringLiteral("对比"));
    dialogs.save_file_answers.push_back(target);
    control<QPushButton>("export_comparison_button")->click();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("成功"));
    QFile file(target + QStringLiteral(".csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), chance_comparison_csv(compare_with_chance(*window->session().current_validation())));
}

TEST_F(BacktestAnalysisTest, TheCsvExportWritesTheTableWhereTheUserChose) {
    auto* export_button = control<QPushButton>("export_comparison_button");
    EXPECT_FALSE(export_button->isEnabled()) << "nothing to export before a back-test";
    run_backtest(LotteryKind::D3, 80, QStringLiteral("50"), false);
    ASSERT_TRUE(export_button->isEnabled());

    const QString target = QDir(data_dir.path()).filePath(QStringLiteral("对比"));
    dialogs.save_file_answers.push_back(target);
    export_button->click();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("成功"));
    QFile file(target + QStringLiteral(".csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto* tab = window->findChild<BacktestAnalysisTab*>();
    EXPECT_EQ(file.readAll(), chance_comparison_csv(*tab->comparison()));

    // A cancelled picker writes and shows nothing.
    dialogs.calls.clear();
    export_button->click();
    EXPECT_TRUE(dialogs.calls.empty());
}

}  // namespace
}  // namespace dc::test
