/*
 * Follows a statistics run into the omission tab: its two tables, its CSV export and the separate
 * window that enlarges the trend. The tests publish a random draw table to the session, press the
 * statistics button and wait for the counting to end, then compare the models with values computed
 * from the same table. The enlarged window shares the tab's model, so a later run has to reach
 * both. Which periods are checked decides how many draws the views cover.
 */
#include "app/statistics/omission_tab.h"
#include "app/statistics/trend_chart_view.h"
#include "app/statistics/trend_chart_window.h"
#include "export/omission_csv_export.h"
#include "stats/omission_table.h"
#include "support/draw_fixture.h"
#include "window_fixture.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QWheelEvent>

namespace dc::test {
namespace {

class OmissionTabTest : public WindowTest {
protected:
    // The draws are published before the click because the statistics button starts disabled. Any
    // kind other than P5 presses the 3D radio, so a test for P3 would need another case here.
    void run_statistics(LotteryKind kind, int rows) {
        table = std::make_shared<const DrawTable>(random_table(kind, rows, 9));
        window->session().draws().publish(kind, table);
        control<QRadioButton>(kind == LotteryKind::P5 ? "kind_p5_radio" : "kind_3d_radio")->click();
        control<QPushButton>("statistics_button")->click();
        // The run's views are counted on a worker.
        ASSERT_TRUE(wait_until([&] { return !window->session().statistics().counting(); }));
    }

    QTableView* omission() const { return control<QTableView>("omission_table"); }
    QTableView* trend() const { return control<QTableView>("trend_table"); }
    OmissionTab* tab() const { return window->findChild<OmissionTab*>(); }

    // Shared with the session and kept here so that a test can work out the expected cells after
    // the run.
    std::shared_ptr<const DrawTable> table;
};

// With 30, 100, 300 and 1000 all checked, the views cover the latest 30 draws. The front tab must
// stay the text result.
TEST_F(OmissionTabTest, EachRunRefillsBothTablesWithoutBringingTheTabToTheFront) {
    ASSERT_FALSE(control<QCheckBox>("show_table_check")->isChecked()) << "the tab does not wait for the charts";
    run_statistics(LotteryKind::P5, 1200);
    EXPECT_EQ(control<QTabWidget>("result_tabs")->currentIndex(), 0);
    EXPECT_EQ(control<QTabWidget>("result_tabs")->tabText(3), QStringLiteral("遗漏走势"));
    EXPECT_EQ(control<QLabel>("omission_heading")->text(), QStringLiteral("P5\u3000最近30期"));

    // The expected figures come from the same function over the same draws, so this test is about
    // what the tables show, not about how omissions are counted.
    const OmissionView expected = compute_omission(*table, 30);
    const QAbstractItemModel* omissions = omission()->model();
    EXPECT_EQ(omission()->accessibleName(), QStringLiteral("遗漏统计"));
    // Five positions with ten digits each give 50 rows. Row 49 is therefore the fifth position,
    // digit 9, which is positions[4] and history_max[9] below.
    ASSERT_EQ(omissions->rowCount(), 50);
    ASSERT_EQ(omissions->columnCount(), 6);
    EXPECT_EQ(omissions->headerData(3, Qt::Horizontal).toString(), QStringLiteral("当前遗漏"));
    EXPECT_EQ(omissions->index(49, 0).data().toString(), QStringLiteral("第五位"));
    EXPECT_EQ(omissions->index(49, 5).data().toString(), QString::number(expected.positions[4].history_max[9]));

    const QAbstractItemModel* trends = trend()->model();
    EXPECT_EQ(trend()->accessibleName(), QStringLiteral("号码走势"));
    ASSERT_EQ(trends->rowCount(), 30);
    // Two leading columns, 5 x 10 digit columns and 7 shape columns make 59. Digit d of position
    // p, both from zero, is at 2 + 10p + d, so 51 is the fifth position's 9 and the shapes start
    // at 52.
    ASSERT_EQ(trends->columnCount(), 59);
    EXPECT_EQ(trends->headerData(2, Qt::Horizontal).toString(), QStringLiteral("百位0"));
    EXPECT_EQ(trends->headerData(51, Qt::Horizontal).toString(), QStringLiteral("第五位9"));
    const QStringList shape_names{"和值", "跨度", "奇偶比", "大小比", "质合比", "012路比", "形态"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(trends->headerData(52 + i, Qt::Horizontal).toString(), shape_names[i]);
        EXPECT_GE(trend()->columnWidth(52 + i), trend()->fontMetrics().horizontalAdvance(shape_names[i]))
            << "the column fits its name";
        EXPECT_GT(trend()->columnWidth(52 + i), trend()->columnWidth(2));
    }
    // Oldest at the top, newest at the bottom.
    EXPECT_EQ(trends->index(29, 0).data().toString(), QString::number(table->row(0).issue()));
    // The draw table keeps its newest draw at row 0 and the trend runs the other way, so trend row
    // 0 is draw row 29.
    EXPECT_EQ(trends->index(0, 0).data().toString(), QString::number(table->row(29).issue()));
    // trend_table_cells takes the trend's own row number, so 29 is again the newest draw.
    for (int c = 0; c < 59; ++c)
        EXPECT_EQ(trends->index(29, c).data().toString(), trend_table_cells(expected, 29)[c]);
    // The newest draw's first digit picks the column to look at: a drawn 7 would be marked in
    // column 9.
    const int drawn = table->row(0).digit(0).value;
    EXPECT_TRUE(trends->index(29, 2 + drawn).data(Qt::BackgroundRole).isValid()) << "the drawn digit is marked";

    // A later run over a kind with fewer positions replaces both.
    control<QCheckBox>("period_30_check")->setChecked(false);
    // Unchecking 30 moves the view to 100 draws. Three positions give 30 omission rows and 2 + 30
    // + 7 = 39 trend columns, so nothing of the P5 layout may remain.
    run_statistics(LotteryKind::D3, 500);
    EXPECT_EQ(control<QLabel>("omission_heading")->text(), QStringLiteral("3D\u3000最近100期"));
    EXPECT_EQ(omission()->model()->rowCount(), 30);
    EXPECT_EQ(trend()->model()->columnCount(), 39);
}

// Leaves 1000 as the one checked period, which makes the trend far longer than its view. The
// window is shown and the tab opened before the run, so that the scroll bar belongs to a laid-out
// table.
TEST_F(OmissionTabTest, TheTrendOpensAtTheNewestDraw) {
    control<QCheckBox>("period_30_check")->setChecked(false);
    control<QCheckBox>("period_100_check")->setChecked(false);
    control<QCheckBox>("period_300_check")->setChecked(false);
    window->resize(800, 800);
    window->show();
    control<QTabWidget>("result_tabs")->setCurrentIndex(3);
    run_statistics(LotteryKind::P5, 1500);
    // Lets pending layout and scrolling work finish before the scroll bar is read.
    QCoreApplication::processEvents();
    // With 1500 draws published, the period and not the supply of draws sets the limit.
    ASSERT_EQ(trend()->model()->rowCount(), 1000);
    EXPECT_EQ(trend()->verticalScrollBar()->value(), trend()->verticalScrollBar()->maximum());
}

TEST_F(OmissionTabTest, TheCsvExportWritesBothTables) {
    auto* export_button = control<QPushButton>("export_omission_button");
    EXPECT_FALSE(export_button->isEnabled());
    run_statistics(LotteryKind::D3, 200);
    const QString target = QDir(data_dir.path()).filePath(QStringLiteral("遗漏.csv"));
    // The save dialog's answer has to be queued before the click that asks for it.
    dialogs.save_file_answers.push_back(target);
    export_button->click();
    // The single box belongs to the export, so the run before it must have shown none.
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("成功"));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compares the whole file, byte for byte, with the CSV made from the view the tab now holds.
    EXPECT_EQ(file.readAll(), omission_csv(*window->findChild<OmissionTab*>()->view()));
}

// Takes one enlarged window through its life: opened after a run, brought forward by a second
// click, refilled by a new run, scrolled, closed and opened again.
TEST_F(OmissionTabTest, TheZoomedTrendIsOneWindowOverTheTabsModelThatFollowsEachRun) {
    auto* zoom_button = control<QPushButton>("zoom_trend_button");
    EXPECT_EQ(zoom_button->text(), QStringLiteral("放大查看"));
    EXPECT_FALSE(zoom_button->isEnabled()) << "nothing to show before a run";
    run_statistics(LotteryKind::P5, 1200);
    ASSERT_TRUE(zoom_button->isEnabled());
    zoom_button->click();
    TrendChartWindow* zoomed = tab()->zoomed_trend();
    ASSERT_NE(zoomed, nullptr);
    EXPECT_TRUE(zoomed->isWindow());
    EXPECT_TRUE(zoomed->isVisible());
    EXPECT_EQ(zoomed->windowTitle(), QStringLiteral("号码走势 \u2014 P5\u3000最近30期"));
    const QSize screen_room = zoomed->screen()->availableGeometry().size();
    // The window is at least 1200 by 800 unless the screen has less room. On a screen 1024 pixels
    // wide it must take exactly those 1024.
    EXPECT_TRUE(zoomed->width() >= 1200 || zoomed->width() == screen_room.width()) << zoomed->width();
    EXPECT_TRUE(zoomed->height() >= 800 || zoomed->height() == screen_room.height()) << zoomed->height();
    TrendChartView* chart = zoomed->chart();
    // Comparing the pointers shows that no copy is made, which is how the open window can follow
    // the next run.
    EXPECT_EQ(chart->model(), trend()->model()) << "the tab's own model";
    EXPECT_EQ(chart->model()->columnCount(), trend()->model()->columnCount());
    EXPECT_EQ(chart->model()->rowCount(), 30);
    EXPECT_EQ(chart->columnWidth(0), trend()->columnWidth(0));

    zoom_button->click();
    EXPECT_EQ(tab()->zoomed_trend(), zoomed) << "a second click brings the same window to the front";
    EXPECT_EQ(window->findChildren<TrendChartWindow*>().size(), 1);

    // Changes both the kind and the period while the enlarged window stays open, so its title,
    // rows and columns all have to change.
    control<QCheckBox>("period_30_check")->setChecked(false);
    control<QCheckBox>("period_100_check")->setChecked(false);
    control<QCheckBox>("period_300_check")->setChecked(false);
    run_statistics(LotteryKind::D3, 1500);
    QCoreApplication::processEvents();
    EXPECT_EQ(zoomed->windowTitle(), QStringLiteral("号码走势 \u2014 3D\u3000最近1000期"));
    ASSERT_EQ(chart->model()->rowCount(), 1000);
    EXPECT_EQ(chart->model()->columnCount(), trend()->model()->columnCount());
    QScrollBar* rows = chart->verticalScrollBar();
    // Without a range to scroll, value and maximum would both be 0 and the next check would prove
    // nothing.
    ASSERT_GT(rows->maximum(), 0);
    EXPECT_EQ(rows->value(), rows->maximum()) << "the new run opens at its newest draw";

    // The wheel scrolls the chart, even while the page of the main window watches the wheel.
    QEvent entered(QEvent::Enter);
    // Sent by hand, as no real pointer moves over the page during the test.
    QCoreApplication::sendEvent(control<QScrollArea>("page")->viewport(), &entered);
    const QPointF inside = QPointF(chart->viewport()->rect().center());
    // An angle delta of 120 is one notch of an ordinary wheel. Positive means up, towards older
    // draws, so the value must drop below the maximum.
    QWheelEvent turn(inside, chart->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, 120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(chart->viewport(), &turn);
    EXPECT_LT(rows->value(), rows->maximum());

    zoomed->close();
    // Deferred deletion is not carried out by a plain processEvents call here, so it is delivered
    // explicitly. After this line zoomed, chart and rows point to destroyed objects and must not
    // be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tab()->zoomed_trend(), nullptr) << "a closed window is gone";
    zoom_button->click();
    ASSERT_NE(tab()->zoomed_trend(), nullptr) << "and the button opens a new one";
    // No run happens between closing and reopening, so the new window must pick up the rows of the
    // last one.
    EXPECT_EQ(tab()->zoomed_trend()->chart()->model()->rowCount(), 1000);
    QCoreApplication::processEvents();
    QScrollBar* reopened = tab()->zoomed_trend()->chart()->verticalScrollBar();
    ASSERT_GT(reopened->maximum(), 0);
    EXPECT_EQ(reopened->value(), reopened->maximum()) << "it opens at the newest draw";
}

}  // namespace
}  // namespace dc::test
