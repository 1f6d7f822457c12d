/*
 * Checks the signals a Session sends and the state it holds while kinds are picked, draw tables
 * published, and statistics runs and back-tests started and finished. Most tests connect lambdas
 * that append to one list of strings, call the session in the order the program would, and compare
 * the whole list, so a signal that is missing, extra or out of place fails the test. Files go to a
 * temporary data folder, and draw data is put straight into the session's slots instead of being
 * downloaded.
 */
#include "app/session.h"

#include "history/history_file.h"
#include "settings/app_settings.h"
#include "support/draw_fixture.h"
#include "validation/validation_run.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace dc::test {
namespace {

// The buttons as a panel that follows the session would have them.
class FollowedButtons {
public:
    // `context` is the receiver, so the connection ends when it is destroyed and the lambda can't
    // run later on a dead `this`.
    explicit FollowedButtons(Session& session) {
        QObject::connect(&session, &Session::command_enabling, &context,
                         [this](Command command, bool enabled) { states[command] = enabled; });
    }
    // A command that no signal has mentioned yet counts as disabled.
    bool enabled(Command command) const {
        const auto found = states.find(command);
        return found != states.end() && found->second;
    }

private:
    QObject context;
    std::map<Command, bool> states;
};

class SessionTest : public ::testing::Test {
public:
    // Publishes a table of a single draw, cut from "12345" to the length the kind needs: three
    // positions give "123". One draw is enough for the data check to pass.
    void publish(LotteryKind kind) {
        const QString draw = QStringLiteral("12345").left(position_count(kind));
        session.draw_slots()->publish(kind, std::make_shared<const DrawTable>(table_of(kind, {draw})));
    }

    // Declared before the session, which takes its path, so the folder exists first and is removed
    // only after the session is gone.
    QTemporaryDir data_dir;
    Session session{AppSettings{QStringLiteral("http://127.0.0.1:9"), {}, {}}, data_dir.path()};
};

TEST_F(SessionTest, TheDataCheckAsksAboutTheSelectedKindOnly) {
    QSignalSpy enabling(&session, &Session::command_enabling);
    QSignalSpy kinds(&session, &Session::kind_selected);
    publish(LotteryKind::P3);
    EXPECT_EQ(enabling.size(), 0) << "publishing alone runs no check";
    // P3 already has data here, yet this check is expected to fail, because P3 isn't selected
    // until the next line. Selecting a kind runs a check of its own, which gives the second pair
    // of signals.
    session.check_data_available();
    session.select_kind(LotteryKind::P3);
    ASSERT_EQ(kinds.size(), 1);
    EXPECT_EQ(kinds[0][0].value<LotteryKind>(), LotteryKind::P3);
    // Each check decides both analysis buttons, "开始统计" first.
    ASSERT_EQ(enabling.size(), 4);
    const std::pair<Command, bool> expected[] = {{Command::Statistics, false},
                                                 {Command::Backtest, false},
                                                 {Command::Statistics, true},
                                                 {Command::Backtest, true}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(enabling[i][0].value<Command>(), expected[i].first) << i;
        EXPECT_EQ(enabling[i][1].toBool(), expected[i].second) << i;
    }
}

// "开始历史验证" answers to the last of: the data check, a back-test starting, a back-test
// ending (with a report in or a failure). "开始统计" answers to the data check alone.
TEST_F(SessionTest, TheBacktestButtonFollowsTheLastThatDecidedIt) {
    // One action and the state both buttons must have after it. The steps share one session, so
    // each starts from what the one before left, and inserting or moving a step changes what the
    // later ones should expect.
    struct Step {
        const char* what;
        std::function<void(SessionTest&)> act;
        bool statistics;
        bool backtest;
    };
    auto run = std::make_shared<const ValidationRun>();
    const Step steps[] = {
        {"3D has data and is picked",
         [](auto& t) {
             t.publish(LotteryKind::D3);
             t.session.select_kind(LotteryKind::D3);
         },
         true, true},
        {"a back-test starts", [](auto& t) { t.session.begin_backtest(); }, true, false},
        {"P5 without data is picked", [](auto& t) { t.session.select_kind(LotteryKind::P5); }, false, false},
        {"3D is picked again while it runs", [](auto& t) { t.session.select_kind(LotteryKind::D3); }, true, true},
        {"a second back-test starts", [](auto& t) { t.session.begin_backtest(); }, true, false},
        {"P5 is picked", [](auto& t) { t.session.select_kind(LotteryKind::P5); }, false, false},
        {"a run's report is in", [run](auto& t) { t.session.backtest_report_in(*run); }, false, true},
        {"a download of 3D ends while P5 is picked",
         [](auto& t) {
             // The download is for 3D, but the check it sets off asks about the selected P5, which
             // has no data. That turns off the back-test button the report had just enabled.
             t.publish(LotteryKind::D3);
             t.session.download_published(LotteryKind::D3, 1);
         },
         false, false},
        {"a back-test starts anyway", [](auto& t) { t.session.begin_backtest(); }, false, false},
        {"it fails", [](auto& t) { t.session.backtest_failed(); }, false, true},
        {"a failed download", [](auto& t) { t.session.download_failed(LotteryKind::P5); }, false, true},
    };
    FollowedButtons buttons(session);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(*this);
        EXPECT_EQ(buttons.enabled(Command::Statistics), step.statistics);
        EXPECT_EQ(buttons.enabled(Command::Backtest), step.backtest);
        // The session's own answer has to agree with what a listener pieced together from the
        // signals alone.
        EXPECT_EQ(session.is_enabled(Command::Backtest), step.backtest);
    }
}

TEST_F(SessionTest, AStatisticsRunIsKeptSavedEnabledAndReportedInThisOrder) {
    const auto table = std::make_shared<const DrawTable>(random_table(LotteryKind::D3, 60, 3));
    StatisticsOutcome outcome = run_statistics(table.get(), StatisticsRequest{});
    ASSERT_TRUE(outcome.run.has_value());
    // Held by shared pointer so that the test can compare addresses later: the session must hand
    // on this very object, not a copy.
    auto run = std::make_shared<const StatisticsRun>(*outcome.run);

    QStringList steps;
    QObject context;
    QObject::connect(&session, &Session::statistics_run_started, &context, [&] { steps << "started"; });
    // Reads the history file inside the slot, so the count is what was on disk at the moment of
    // the signal. It is 0 here and 1 when the report arrives, which places the save between the
    // two.
    QObject::connect(&session, &Session::statistics_run_changed, &context, [&] {
        steps
            << QStringLiteral("current, saved: %1").arg(load_history_file(session.history_file_path()).records.size());
    });
    // Commands are logged by their enum value, so reordering Command changes the expected strings.
    QObject::connect(&session, &Session::command_enabling, &context, [&](Command command, bool enabled) {
        steps << QStringLiteral("command %1 %2").arg(static_cast<int>(command)).arg(enabled);
    });
    QObject::connect(&session, &Session::statistics_report_ready, &context,
                     [&](const StatisticsRun& shown, const QString& report, const ReportOptions& options) {
                         EXPECT_EQ(&shown, run.get());
                         EXPECT_TRUE(report.contains(QStringLiteral("30期")));
                         EXPECT_TRUE(options.show_table);
                         steps << QStringLiteral("report, saved: %1")
                                      .arg(load_history_file(session.history_file_path()).records.size());
                     });
    session.begin_statistics_run();
    ReportOptions options;
    options.show_table = true;
    session.finish_statistics_run(run, table, options);

    EXPECT_EQ(steps, (QStringList{"started", "current, saved: 0", "command 1 1", "command 2 1", "report, saved: 1"}));
    EXPECT_EQ(session.current_run(), run);
    EXPECT_EQ(session.current_run_table(), table);
    EXPECT_TRUE(session.loaded_history().empty()) << "a save leaves the loaded list alone";
}

TEST_F(SessionTest, ABacktestIsCurrentBeforeItsReportAndItsLastStepsComeAfter) {
    auto run = std::make_shared<ValidationRun>();
    // This number comes back in the closing status text, "共验证30期".
    run->validation_periods = 30;
    QStringList steps;
    QObject context;
    QObject::connect(&session, &Session::validation_run_changed, &context, [&] { steps << "current"; });
    QObject::connect(&session, &Session::backtest_report_ready, &context,
                     [&](const std::shared_ptr<const ValidationRun>& ready, const QString& report) {
                         EXPECT_EQ(ready, run);
                         steps << report;
                     });
    QObject::connect(&session, &Session::backtest_report_shown, &context, [&] { steps << "shown"; });
    QObject::connect(&session, &Session::command_enabling, &context, [&](Command command, bool enabled) {
        steps << QStringLiteral("command %1 %2").arg(static_cast<int>(command)).arg(enabled);
    });
    QObject::connect(&session, &Session::status_changed, &context,
                     [&](const QString& text, StatusColour) { steps << text; });

    session.begin_backtest();
    // Makes the run current and hands out its report, but leaves the back-test button off. Only
    // backtest_report_in, called once the report is displayed, sends "shown", enables command 4,
    // sets the status and turns command 3 back on.
    session.finish_backtest(run, nullptr, QStringLiteral("报告"));
    EXPECT_EQ(session.current_validation(), run);
    session.backtest_report_in(*run);

    EXPECT_EQ(steps, (QStringList{"正在进行历史验证，请稍候...", "command 3 0", "current", "报告", "shown",
                                  "command 4 1", "历史验证完成，共验证30期", "command 3 1"}));
}

TEST_F(SessionTest, ADownloadIsAnnouncedThenShownThenChecked) {
    QStringList steps;
    QObject context;
    QObject::connect(&session, &Session::draw_table_published, &context,
                     [&](LotteryKind kind) { steps << kind_text(kind); });
    QObject::connect(&session, &Session::status_changed, &context,
                     [&](const QString& text, StatusColour) { steps << text; });
    QObject::connect(&session, &Session::command_enabling, &context, [&](Command command, bool enabled) {
        steps << QStringLiteral("command %1 %2").arg(static_cast<int>(command)).arg(enabled);
    });
    // Read before any call, so these are the values a new session starts with.
    EXPECT_EQ(session.status_text(), QStringLiteral("请先更新数据"));
    EXPECT_EQ(session.status_colour(), StatusColour::Gray);

    session.download_started(LotteryKind::D3);
    publish(LotteryKind::D3);
    // No kind is picked in this test, so both commands come on only because 3D is what a new
    // session has selected. The count passed here is the one quoted in the success text.
    session.download_published(LotteryKind::D3, 1);
    EXPECT_EQ(steps,
              (QStringList{"正在更新3D数据...", "3D", "3D数据更新成功，共1条记录", "command 0 1", "command 3 1"}));
    EXPECT_EQ(session.status_colour(), StatusColour::Green);
}

TEST_F(SessionTest, HistoryIsReadOnceAndSavesGoToTheFileOnly) {
    StatisticsRun run;
    // The save goes to the file alone; the loaded list stays empty until load_history reads that
    // file, and then holds the one record.
    session.save_to_history(run);
    EXPECT_TRUE(session.loaded_history().empty()) << "a save leaves the loaded list alone";
    EXPECT_EQ(load_history_file(session.history_file_path()).records.size(), 1u);

    session.load_history();
    EXPECT_EQ(session.loaded_history().size(), 1u);
}

}  // namespace
}  // namespace dc::test
