/*
 * Drives the statistics side of a main window through its real controls and checks what a run
 * leaves behind. Draws are published to the window's session, periods are ticked by control name,
 * and the panel is then called directly. Results are read back from the text area, the session's
 * current run, the history file and the scripted dialog recorder, which stands in for message
 * boxes. The order matters: data must be published and announced before a run, and a run must
 * exist before recommendations open.
 */
#include "app/statistics/charts_tab.h"
#include "app/statistics/history_viewer.h"
#include "app/statistics/recommendation_dialog.h"
#include "history/history_file.h"
#include "support/draw_fixture.h"
#include "support/qt_printers.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace dc::test {
namespace {

class StatisticsWindowTest : public WindowTest {
protected:
    void publish_3d(int rows = 200) {
        // Publishing replaces the kind's table, and the call after it makes the session look at
        // the new data. Tests that calculate go through both steps, since a run without data ends
        // in an error box.
        window->session().draws().publish(LotteryKind::D3,
                                          std::make_shared<const DrawTable>(random_table(LotteryKind::D3, rows, 7)));
        window->session().check_data_available();
    }

    // Clears the four fixed periods first, so the outcome doesn't depend on which ones a new
    // window has ticked. An empty list leaves none of them ticked. The custom period has its own
    // box, which this doesn't touch.
    void tick_only(std::initializer_list<const char*> names) {
        for (const char* box : {"period_30_check", "period_100_check", "period_300_check", "period_1000_check"}) {
            control<QCheckBox>(box)->setChecked(false);
        }
        for (const char* box : names) {
            control<QCheckBox>(box)->setChecked(true);
        }
    }

    void set_custom(const QString& text) {
        control<QCheckBox>("custom_period_check")->setChecked(true);
        control<QLineEdit>("custom_period_entry")->setText(text);
    }

    QString result() const { return control<QPlainTextEdit>("result_area")->toPlainText(); }
    bool enabled(const char* name) const { return control<QPushButton>(name)->isEnabled(); }

    QString history_path() const { return window->session().statistics().history_file_path(); }
};

TEST_F(StatisticsWindowTest, WithoutDataTheRunAsksForAnUpdateAndChangesNothing) {
    // The text put in by hand is a marker: a run that cleared or rewrote the area before noticing
    // the missing data would lose it.
    control<QPlainTextEdit>("result_area")->setPlainText(QStringLiteral("typed by the user"));
    window->statistics_panel().calculate_results();

    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, DialogCall::Kind::Error);
    EXPECT_EQ(dialogs.calls[0].text, QStringLiteral("请先更新3D数据！"));
    EXPECT_EQ(result(), QStringLiteral("typed by the user"));
    EXPECT_EQ(window->session().statistics().current_run().get(), nullptr);
    EXPECT_FALSE(QFile::exists(history_path()));
}

TEST_F(StatisticsWindowTest, ARunShowsTheReportSavesItsRecordAndEnablesTheExports) {
    publish_3d();
    window->statistics_panel().calculate_results();

    EXPECT_TRUE(dialogs.calls.empty());
    ASSERT_NE(window->session().statistics().current_run().get(), nullptr);
    // No box is touched in this test, so the four results come from the periods a new window
    // starts with. The table holds just 200 draws, and the periods named 300 and 1000 still have
    // to give a result.
    EXPECT_EQ(window->session().statistics().current_run().get()->period_results.size(), 4u);
    EXPECT_TRUE(result().contains(QStringLiteral("30期")));
    EXPECT_TRUE(enabled("export_button"));
    EXPECT_TRUE(enabled("recommend_button"));

    const HistoryLoad saved = load_history_file(history_path());
    ASSERT_FALSE(saved.error.has_value());
    ASSERT_EQ(saved.records.size(), 1u);
    EXPECT_EQ(saved.records[0].kind, QStringLiteral("3D"));
}

TEST_F(StatisticsWindowTest, ARefusedCustomPeriodIsReportedBeforeTheOtherPeriodsAreShown) {
    publish_3d();
    tick_only({"period_30_check"});
    set_custom(QStringLiteral("abc"));
    QString result_while_box_open;
    // The hook runs while the message box counts as open, which is the one moment that shows the
    // order of events. Looking at the area after the run couldn't tell whether the box or the
    // 30-draw report came first. It writes to a local of this test, so the box must open before
    // the test returns.
    dialogs.on_box = [&](const DialogCall&) { result_while_box_open = result(); };
    window->statistics_panel().calculate_results();

    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].text, QStringLiteral("请输入有效的期数！"));
    EXPECT_TRUE(result_while_box_open.isEmpty());
    ASSERT_NE(window->session().statistics().current_run().get(), nullptr);
    // The refused entry drops out on its own: of the two periods asked for, the 30-draw one is
    // still calculated.
    EXPECT_EQ(window->session().statistics().current_run().get()->period_results.size(), 1u);
    EXPECT_FALSE(result().isEmpty());
}

TEST_F(StatisticsWindowTest, NoPeriodEmptiesTheAreaButKeepsThePreviousRun) {
    publish_3d();
    window->statistics_panel().calculate_results();
    // Kept as a plain address to compare identity: after the refused run the session must still
    // hold this same object, not an equal copy.
    const StatisticsRun* first = window->session().statistics().current_run().get();

    tick_only({});
    // A custom period of 0 is refused first, which gives the first box. With the four fixed boxes
    // cleared nothing is left to calculate, and that gives the second.
    set_custom(QStringLiteral("0"));
    window->statistics_panel().calculate_results();

    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[0].text, QStringLiteral("自定义期数必须大于0！"));
    EXPECT_EQ(dialogs.calls[1].text, QStringLiteral("请至少选择一种统计期数！"));
    EXPECT_TRUE(result().isEmpty());
    EXPECT_EQ(window->session().statistics().current_run().get(), first);
    // Still the one record of the first run, so a run without periods adds nothing to the file.
    EXPECT_EQ(load_history_file(history_path()).records.size(), 1u);
}

TEST_F(StatisticsWindowTest, ChartsAreRedrawnOnlyWhenTheTableOptionIsOn) {
    publish_3d();
    auto* tab = control<ChartsTab>("charts_tab");
    ASSERT_NE(tab, nullptr);
    window->statistics_panel().calculate_results();
    // The first run happens with the table option as a new window has it, so this also fixes that
    // the option starts off. Ticking it alone isn't checked; the charts are expected after the
    // next run.
    EXPECT_TRUE(tab->charts().empty());

    control<QCheckBox>("show_table_check")->setChecked(true);
    window->statistics_panel().calculate_results();
    EXPECT_EQ(tab->charts().size(), 3u);
    // The run never brings another tab to the front.
    EXPECT_EQ(control<QTabWidget>("result_tabs")->currentIndex(), 0);
}

TEST_F(StatisticsWindowTest, RecommendationsNeedARunAndOpenADialogAfterIt) {
    window->statistics_panel().show_recommendations();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("警告"));
    EXPECT_EQ(dialogs.calls[0].text, QStringLiteral("请先进行统计！"));
    EXPECT_EQ(window->findChild<RecommendationDialog*>(), nullptr);

    publish_3d();
    window->statistics_panel().calculate_results();
    window->statistics_panel().show_recommendations();
    // The dialog is found as a descendant of the window, both here and in the null check above. It
    // isn't modal, so the call that shows it returns and the test can go on to inspect and close
    // it.
    auto* dialog = window->findChild<RecommendationDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    dialog->close();
}

TEST_F(StatisticsWindowTest, TheViewerShowsTheHistoryLoadedAtStart) {
    window->statistics_panel().show_history();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("提示"));
    EXPECT_EQ(dialogs.calls[0].text, QStringLiteral("暂无历史记录"));

    // Runs after start go to the file only; a new window loads them.
    publish_3d();
    window->statistics_panel().calculate_results();
    EXPECT_TRUE(window->session().statistics().loaded_history().empty());
    // Replaces the window with one on the same data directory, so the record written by the first
    // window is what the second loads. Pointers to the old window's controls are no use after
    // this.
    make_window(test_settings());
    ASSERT_EQ(window->session().statistics().loaded_history().size(), 1u);
    window->statistics_panel().show_history();
    auto* viewer = window->findChild<HistoryViewer*>();
    ASSERT_NE(viewer, nullptr);
    viewer->close();
}

TEST_F(StatisticsWindowTest, AnUnreadableHistoryIsNeitherLoadedNorOverwritten) {
    // The first case is JSON cut off before a value. The second has matching brackets, so only its
    // depth makes it a problem.
    const QByteArray cases[] = {
        "[{\"timestamp\": ",
        // Nested 100,000 levels deep: writing it back would exhaust the stack.
        QByteArray(100000, '[') + QByteArray(100000, ']'),
    };
    for (const QByteArray& broken : cases) {
        // The window goes before the file is written, so that the next one meets the broken file
        // when it starts. The path is built from the data directory because history_path() needs a
        // live window.
        window.reset();
        {
            QFile file(QDir(data_dir.path()).filePath(QStringLiteral("statistics_history.json")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(broken);
        }
        make_window(test_settings());
        EXPECT_TRUE(window->session().statistics().loaded_history().empty());

        publish_3d();
        window->statistics_panel().calculate_results();
        ASSERT_NE(window->session().statistics().current_run().get(), nullptr);  // the run goes on regardless
        EXPECT_FALSE(result().isEmpty());
        QFile file(history_path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Compared inside EXPECT_TRUE, so a failure doesn't print both byte arrays, 200,000
        // characters each in the second case.
        EXPECT_TRUE(file.readAll() == broken) << "the file stays as it was";
    }
}

}  // namespace
}  // namespace dc::test
