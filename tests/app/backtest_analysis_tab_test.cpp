/*
 * Drives the window's back-test controls and checks what the analysis tab and its CSV export make
 * of each run. The fixture publishes a random draw table, starts a run and waits for it. The
 * expected cells, sentences, chart points and file bytes are then recomputed from the run the
 * session holds as current, so widgets are compared with the state behind them. The tab is drawn
 * while it is in view, so the tests switch between the report and this tab to tell a pending
 * redraw from a finished one.
 */
#include "app/backtest/backtest_analysis_tab.h"
#include "app/backtest/chance_chart.h"
#include "app/session.h"
#include "app/views/chart_style.h"
#include "chart_pointer.h"
#include "common/decimal_format.h"
#include "export/chance_csv_export.h"
#include "support/draw_fixture.h"
#include "validation/backtest_money.h"
#include "validation/chance_table.h"
#include "validation/money_table.h"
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
#include <QToolTip>

namespace dc::test {
namespace {

class BacktestAnalysisTest : public WindowTest {
protected:
    // Goes through the same controls as a user, except that the draws are put straight into the
    // session. They must be there before the click, as the run is made of them. `entry` is the
    // number of periods to validate, typed as text. A failed ASSERT ends this helper only, not the
    // test that called it.
    void run_backtest(LotteryKind kind, int rows, const QString& entry, bool cold) {
        window->session().draws().publish(kind, std::make_shared<const DrawTable>(random_table(kind, rows, 5)));
        control<QRadioButton>(kind == LotteryKind::P5 ? "kind_p5_radio" : "kind_3d_radio")->click();
        control<QLineEdit>("validation_period_entry")->setText(entry);
        control<QCheckBox>("validate_cold_check")->setChecked(cold);
        // Taken before the click, because a finished run is recognised by the session holding a
        // different one from this.
        const auto before = window->session().backtest().current_validation();
        control<QPushButton>("validation_button")->click();
        // Both conditions matter. The new run shows that the session has the result, and the
        // enabled button shows that another run can start: Qt ignores click() on a disabled
        // button, so a test making two runs in a row would lose the second.
        ASSERT_TRUE(wait_until([&] {
            return window->session().backtest().current_validation() != before &&
                   control<QPushButton>("validation_button")->isEnabled();
        }));
    }

    QTableView* table() const { return control<QTableView>("comparison_table"); }
    QTableView* money_table() const { return control<QTableView>("money_table"); }

    // The table "回测资金" of the session's current run, from the draws it was made of.
    BacktestMoney current_money() const {
        // The draws are looked up by the run's kind at the time of the call, so the result matches
        // the run only while no other table of that kind has been published since. run_backtest
        // publishes before each run, which keeps the two together.
        const ValidationRun& run = *window->session().backtest().current_validation();
        return backtest_money(run, *window->session().draws().table(run.kind));
    }

    // The file "导出对比CSV" writes for the current run: both tables, an empty line between.
    QByteArray current_csv() const {
        return chance_comparison_csv(compare_with_chance(*window->session().backtest().current_validation())) + "\r\n" +
               backtest_money_csv(current_money());
    }
    QTabWidget* tabs() const { return control<QTabWidget>("result_tabs"); }
    ChanceChart* chart() const { return control<ChanceChart>("chance_chart"); }

    // The window on screen with the report in front, as after every back-test.
    void show_window() {
        window->show();
        tabs()->setCurrentIndex(0);
    }

    // Finds the tab by its type, so the helper doesn't depend on the tab's position; the first
    // test pins that position separately.
    void bring_tab_to_front() { tabs()->setCurrentIndex(tabs()->indexOf(window->findChild<BacktestAnalysisTab*>())); }

    // Every cell of the table "回测资金" and the sentence under it.
    void expect_money_of_current_run() const {
        const BacktestMoney expected = current_money();
        const QAbstractItemModel* model = money_table()->model();
        // The sizes are asserted first because the loops take their bounds from the model and
        // index the expected rows, header and cells with them.
        ASSERT_EQ(model->rowCount(), static_cast<int>(expected.rows.size()));
        ASSERT_EQ(model->columnCount(), 11);
        for (int c = 0; c < model->columnCount(); ++c)
            EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString(), money_table_header()[c]);
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c)
                EXPECT_EQ(model->index(r, c).data().toString(), money_table_cells(expected.rows[r])[c]);
        EXPECT_EQ(control<QLabel>("money_note")->text(), money_sentence(expected));
    }

    // The heading, every cell and every chart line are those of the session's current run.
    void expect_tab_shows_current_run() const {
        // A failed ASSERT in this call returns from that helper alone, so the comparison and the
        // chart below are still checked.
        expect_money_of_current_run();
        const ChanceComparison expected = compare_with_chance(*window->session().backtest().current_validation());
        EXPECT_EQ(control<QLabel>("comparison_heading")->text(), chance_heading(expected));
        const QAbstractItemModel* model = table()->model();
        ASSERT_EQ(model->rowCount(), static_cast<int>(expected.rows.size()));
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c)
                EXPECT_EQ(model->index(r, c).data().toString(), chance_table_cells(expected.rows[r])[c]);
        ChanceChart* shown = chart();
        // Each window has two graphs side by side: even indexes carry the hit rate, odd ones the
        // expected rate. Dividing by two finds the window, so graphs 4 and 5 both read
        // moving_rates[2].
        ASSERT_EQ(shown->graphCount(), 2 * static_cast<int>(expected.moving_rates.size()));
        for (int l = 0; l < shown->graphCount(); ++l) {
            const QCPGraph* line = shown->graph(l);
            const std::vector<MovingRatePoint>& points = expected.moving_rates[l / 2];
            // Must hold before the loop, which runs over the graph's points and indexes the
            // expected ones.
            ASSERT_EQ(line->dataCount(), static_cast<int>(points.size())) << line->name().toStdString();
            for (int i = 0; i < line->dataCount(); ++i) {
                const double rate = l % 2 == 0 ? points[i].hit_rate : points[i].expected_rate;
                // A point's key is its place in the series, counted from 0, not its issue number.
                // The values are compared exactly, so the chart has to carry the rates unrounded.
                EXPECT_EQ(line->data()->at(i)->key, i) << line->name().toStdString() << " point " << i;
                EXPECT_EQ(line->data()->at(i)->value, rate) << line->name().toStdString() << " point " << i;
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

    const ChanceComparison expected = compare_with_chance(*window->session().backtest().current_validation());
    EXPECT_EQ(control<QLabel>("comparison_heading")->text(), QStringLiteral("P5\u3000验证150期，计入统计150期"));
    const QAbstractItemModel* model = table()->model();
    // The P5 run with cold codes gives twelve rows and the 3D run without them, further down, six.
    // Rows left over from the first run would therefore show up as a wrong count.
    ASSERT_EQ(model->rowCount(), 12);
    ASSERT_EQ(model->columnCount(), 11);
    for (int c = 0; c < model->columnCount(); ++c)
        EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString(), chance_table_header()[c]);
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c)
            EXPECT_EQ(model->index(r, c).data().toString(), chance_table_cells(expected.rows[r])[c]);

    // The next run, without cold codes, replaces the rows.
    run_backtest(LotteryKind::D3, 60, QStringLiteral("30"), false);
    // The analysis tab was in front when this run started, so it is the run that brought the
    // report back.
    EXPECT_EQ(tabs->currentIndex(), 0);
    bring_tab_to_front();
    EXPECT_EQ(control<QLabel>("comparison_heading")->text(), QStringLiteral("3D\u3000验证30期，计入统计30期"));
    EXPECT_EQ(table()->model()->rowCount(), 6);
    expect_money_of_current_run();
}

// Below the comparison: the table in yuan, its title, and the sentence that reads it,
// which before the first back-test says what will be shown.
TEST_F(BacktestAnalysisTest, TheMoneyTableStandsBelowTheComparison) {
    show_window();
    bring_tab_to_front();
    EXPECT_EQ(money_table()->accessibleName(), QStringLiteral("回测资金"));
    EXPECT_EQ(control<QLabel>("money_heading")->text(), QStringLiteral("回测资金"));
    EXPECT_EQ(control<QLabel>("money_note")->text(),
              QStringLiteral("完成历史验证后，这里按每期买下所选号码的全部直选组合，计算投入、奖金与返奖率。"));
    EXPECT_EQ(money_table()->model()->rowCount(), 0);
    // y() alone is relative to each widget's own parent, so both positions are mapped to the
    // window before they are compared.
    EXPECT_GT(money_table()->mapTo(window.get(), QPoint()).y(), table()->mapTo(window.get(), QPoint()).y());

    run_backtest(LotteryKind::P5, 200, QStringLiteral("150"), true);
    ASSERT_EQ(money_table()->model()->rowCount(), 12);
    expect_money_of_current_run();
    // The random table's own prizes are those of its filler: a P5 draw's "单注奖金" reads 99,
    // far under the fixed 100,000, and chance's return follows the draws' own figure.
    EXPECT_EQ(money_table()->model()->index(0, 10).data().toString(), QStringLiteral("0.05%"));
    // The whole sentence has already been compared with money_sentence; this fixes its closing
    // words independently of that function.
    EXPECT_TRUE(control<QLabel>("money_note")->text().endsWith(QStringLiteral("随机选号长期平均返还50元。")));
}

// A run finished while another tab is in front leaves this one empty, and bringing it forward
// draws whichever run is current by then.
TEST_F(BacktestAnalysisTest, ARunFinishedOutOfSightIsDrawnWhenTheTabComesIntoView) {
    show_window();
    run_backtest(LotteryKind::P5, 200, QStringLiteral("150"), true);
    EXPECT_EQ(table()->model()->rowCount(), 0) << "a tab out of sight is not drawn";
    EXPECT_EQ(chart()->plottableCount(), 0);
    bring_tab_to_front();
    expect_tab_shows_current_run();

    // Two runs while the report is in front: the tab comes up with the newer one.
    tabs()->setCurrentIndex(0);
    run_backtest(LotteryKind::D3, 60, QStringLiteral("30"), false);
    // Differs from the run before in draws, periods and cold codes, so a tab still holding the
    // older run fails on its heading (30 against 70) as well as on its rows.
    run_backtest(LotteryKind::D3, 90, QStringLiteral("70"), true);
    bring_tab_to_front();
    EXPECT_EQ(control<QLabel>("comparison_heading")->text(), QStringLiteral("3D\u3000验证70期，计入统计70期"));
    expect_tab_shows_current_run();
}

// Counterpart of the test above: with the tab already in front, the redraw happens during the
// change of run, without any switch of tabs.
TEST_F(BacktestAnalysisTest, ATabInViewIsRedrawnAsTheRunBecomesCurrent) {
    show_window();
    bring_tab_to_front();
    // Read the moment the session makes the run current, before the report tab returns.
    int rows_when_current = -1;
    // Qt calls slots in the order they were connected, so this one reads the table after those the
    // window connected while it was being built. The starting value of -1 tells a signal that
    // never came from a table that was still empty, which would read 0.
    QObject::connect(&window->session().backtest(), &BacktestState::run_changed, window.get(),
                     [&] { rows_when_current = table()->model()->rowCount(); });
    run_backtest(LotteryKind::D3, 80, QStringLiteral("50"), false);
    EXPECT_EQ(rows_when_current, 6);
    // The tab is not raised again first, so this checks what was drawn as the run became current.
    expect_tab_shows_current_run();
}

TEST_F(BacktestAnalysisTest, TheChartDrawsEachWindowSolidBesideChanceDashed) {
    show_window();
    // The second run replaces the first one's lines and their legend entries.
    run_backtest(LotteryKind::D3, 120, QStringLiteral("60"), false);
    bring_tab_to_front();
    // Three windows with two lines each. All six are there even though the 60 validated periods
    // are fewer than the windows of 100 and 300.
    ASSERT_EQ(chart()->graphCount(), 6);
    run_backtest(LotteryKind::P5, 260, QStringLiteral("200"), true);
    bring_tab_to_front();
    ChanceChart* shown = chart();
    EXPECT_EQ(chart_title_element(*shown)->text(), QStringLiteral("热码3码最近100期滚动命中率与随机期望"));
    struct LineCase {
        const char* name;
        QColor colour;
        Qt::PenStyle style;
    };
    // Listed in graph order, since the loop below uses one index for both. The two lines of a
    // window share a colour and differ only in pen style.
    const LineCase lines[] = {
        {"30期命中率", QColor(0xd6, 0x27, 0x28), Qt::SolidLine},
        {"30期随机期望", QColor(0xd6, 0x27, 0x28), Qt::DashLine},
        {"100期命中率", QColor(0x1f, 0x77, 0xb4), Qt::SolidLine},
        {"100期随机期望", QColor(0x1f, 0x77, 0xb4), Qt::DashLine},
        {"300期命中率", QColor(0x2c, 0xa0, 0x2c), Qt::SolidLine},
        {"300期随机期望", QColor(0x2c, 0xa0, 0x2c), Qt::DashLine},
    };
    ASSERT_EQ(shown->graphCount(), 6);
    ASSERT_EQ(shown->legend->itemCount(), 6);
    for (int l = 0; l < 6; ++l) {
        SCOPED_TRACE(lines[l].name);
        const QCPGraph* line = shown->graph(l);
        EXPECT_EQ(line->name(), QString::fromUtf8(lines[l].name));
        EXPECT_EQ(line->pen().color(), lines[l].colour);
        EXPECT_EQ(line->pen().style(), lines[l].style);
        EXPECT_EQ(line->pen().widthF(), 1.5);
        EXPECT_TRUE(shown->legend->hasItemWithPlottable(line));
    }
    EXPECT_EQ(shown->legend->font().pointSize(), 8);
    EXPECT_EQ(shown->xAxis->label(), QStringLiteral("计入统计的开奖（由旧到新）"));
    EXPECT_EQ(shown->yAxis->label(), QStringLiteral("命中率（%）"));
    // An axis works out its tick labels during a replot, so they are read after one.
    shown->replot();
    for (const QString& label : shown->xAxis->tickVectorLabels())
        EXPECT_FALSE(label.contains(u'.')) << "draws count whole: " << label.toStdString();
    // Counts the characters from the decimal point to the end: "12.5" has 4, with the point at
    // index 2, which leaves 2, the point and one digit.
    for (const QString& label : shown->yAxis->tickVectorLabels())
        EXPECT_EQ(label.size() - label.indexOf(u'.'), 2) << "rates show one decimal: " << label.toStdString();
}

TEST_F(BacktestAnalysisTest, HoveringALineReadsOutItsDrawAndRates) {
    show_window();
    run_backtest(LotteryKind::D3, 200, QStringLiteral("150"), false);
    bring_tab_to_front();
    ChanceChart* shown = chart();
    // pixel_at converts with the layout of the last replot, so the chart must have been laid out
    // with the new run's axes.
    shown->replot();
    const ChanceComparison expected = compare_with_chance(*window->session().backtest().current_validation());
    ASSERT_FALSE(expected.moving_rates.empty());
    const std::vector<MovingRatePoint>& points = expected.moving_rates[0];
    // The second case looks at points 10 and 11, so the series has to reach beyond them.
    ASSERT_GT(points.size(), 12u);
    // `draw` is the index of the point whose values the read-out should show, the one nearest to
    // `key`: 9.3 goes down to 9 and 10.6 up to 11.
    struct PointerCase {
        const char* line;
        bool chance;
        double key;  // between two draws, on the line
        std::size_t draw;
    };
    const PointerCase cases[] = {
        {"30期命中率", false, 9.3, 9},
        {"30期随机期望", true, 10.6, 11},
    };
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.line);
        const auto rate = [&](std::size_t i) { return c.chance ? points[i].expected_rate : points[i].hit_rate; };
        const auto before = static_cast<std::size_t>(c.key);
        // Interpolates between the two neighbouring points so that the pointer lies on the drawn
        // segment. For key 9.3 that is rate(9) plus 0.3 of the step from rate(9) to rate(10).
        const double on_line = rate(before) + (c.key - static_cast<double>(before)) * (rate(before + 1) - rate(before));
        move_pointer(*shown, pixel_at(*shown, c.key, on_line));
        const MovingRatePoint& nearest = points[c.draw];
        // The read-out starts with the name of the line pointed at but gives both rates, whichever
        // of the two lines that is.
        EXPECT_EQ(QToolTip::text(), QStringLiteral("%1\n期号：%2\n命中率：%3%\n随机期望：%4%")
                                        .arg(QString::fromUtf8(c.line))
                                        .arg(nearest.issue)
                                        .arg(format_fixed(nearest.hit_rate, 2))
                                        .arg(format_fixed(nearest.expected_rate, 2)))
            << "the draw nearest the pointer";
    }
    // The pointer moves are synthetic events, so leaving the chart has to be sent as an event too.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(shown, &leave);
    EXPECT_TRUE(wait_until(tooltip_gone, tooltip_fade_ms)) << "leaving the chart hides the read-out";
}

TEST_F(BacktestAnalysisTest, TheCsvExportWritesTheCurrentRunWithoutTheTabEverShown) {
    show_window();
    run_backtest(LotteryKind::P5, 200, QStringLiteral("150"), true);
    // A second run of another kind, so the exported file also shows that the export follows the
    // newest run and not the first.
    run_backtest(LotteryKind::D3, 80, QStringLiteral("50"), false);
    ASSERT_EQ(table()->model()->rowCount(), 0) << "the tab was never drawn";

    const QString target = QDir(data_dir.path()).filePath(QStringLiteral("对比"));
    // The answer is queued before the click, because the picker asks for it while the click is
    // being handled.
    dialogs.save_file_answers.push_back(target);
    control<QPushButton>("export_comparison_button")->click();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("成功"));
    // The chosen name has no extension; the export adds ".csv" itself.
    QFile file(target + QStringLiteral(".csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), current_csv());
}

TEST_F(BacktestAnalysisTest, TheCsvExportWritesTheTableWhereTheUserChose) {
    auto* export_button = control<QPushButton>("export_comparison_button");
    // The button is unusable until a run exists, so a click before that would export nothing.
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
    // Compared with the tables the tab itself holds, where the test above recomputes them from the
    // session. Together they tie the file, the tab and the session to the same run.
    EXPECT_EQ(file.readAll(), chance_comparison_csv(*tab->comparison()) + "\r\n" + backtest_money_csv(*tab->money()));

    // A cancelled picker writes and shows nothing.
    dialogs.calls.clear();
    // The only queued answer went to the first export, so this time the picker comes back without
    // a name.
    export_button->click();
    EXPECT_TRUE(dialogs.calls.empty());
}

}  // namespace
}  // namespace dc::test
