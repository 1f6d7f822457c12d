#include "app/backtest_analysis_tab.h"
#include "support/draw_fixture.h"
#include "validation/chance_table.h"
#include "validation/validation_run.h"
#include "window_fixture.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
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
};

TEST_F(BacktestAnalysisTest, EachBacktestRefillsTheTabWithoutBringingItToTheFront) {
    run_backtest(LotteryKind::P5, 200, QStringLiteral("150"), true);
    auto* tabs = control<QTabWidget>("result_tabs");
    EXPECT_EQ(tabs->currentIndex(), 0) << "the back-test keeps showing the report";
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("回测分析"));
    EXPECT_EQ(table()->accessibleName(), QStringLiteral("回测与随机对比"));

    const ChanceComparison expected = compare_with_chance(*window->session().current_validation());
    EXPECT_EQ(control<QLabel>("comparison_heading")->text(), QStringLiteral("P5\u3000验证150期，计入统计150期"));
    const QAbstractItemModel* model = table()->model();
    ASSERT_EQ(model->rowCount(), 12);
    ASSERT_EQ(model->columnCount(), 10);
    for (int c = 0; c < model->columnCount(); ++c)
        EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString(), chance_table_header()[c]);
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c)
            EXPECT_EQ(model->index(r, c).data().toString(), chance_table_cells(expected.rows[r])[c]);

    // The next run, without cold codes, replaces the rows.
    run_backtest(LotteryKind::D3, 60, QStringLiteral("30"), false);
    EXPECT_EQ(control<QLabel>("comparison_heading")->text(), QStringLiteral("3D\u3000验证30期，计入统计30期"));
    EXPECT_EQ(table()->model()->rowCount(), 6);
    EXPECT_EQ(tabs->currentIndex(), 0);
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
