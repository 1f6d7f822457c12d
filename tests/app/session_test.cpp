#include "app/session.h"

#include "history/history_file.h"
#include "settings/app_settings.h"
#include "support/draw_fixture.h"
#include "validation/validation_run.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dc::test {
namespace {

class SessionTest : public ::testing::Test {
protected:
    QTemporaryDir data_dir;
    Session session{AppSettings{QStringLiteral("http://127.0.0.1:9"), {}, {}}, data_dir.path()};
};

TEST_F(SessionTest, TheEnablingRuleAsksAboutTheSelectedKindOnly) {
    QSignalSpy checked(&session, &Session::data_availability_checked);
    session.draw_slots()->publish(
        LotteryKind::P3, std::make_shared<const DrawTable>(table_of(LotteryKind::P3, {QStringLiteral("123")})));
    session.check_data_available();
    session.select_kind(LotteryKind::P3);
    session.check_data_available();
    ASSERT_EQ(checked.size(), 2);
    EXPECT_FALSE(checked[0][0].toBool()) << "3D is selected at start and has no data";
    EXPECT_TRUE(checked[1][0].toBool());
}

TEST_F(SessionTest, EachChangeIsAnnouncedWithTheNewState) {
    QSignalSpy status(&session, &Session::status_changed);
    QSignalSpy statistics(&session, &Session::statistics_run_changed);
    QSignalSpy validation(&session, &Session::validation_run_changed);

    session.set_status(QStringLiteral("正在更新3D数据..."), StatusColour::Blue);
    ASSERT_EQ(status.size(), 1);
    EXPECT_EQ(status[0][0].toString(), QStringLiteral("正在更新3D数据..."));
    EXPECT_EQ(session.status_colour(), StatusColour::Blue);

    auto run = std::make_shared<const StatisticsRun>();
    session.set_current_run(run);
    EXPECT_EQ(statistics.size(), 1);
    EXPECT_EQ(session.current_run(), run);

    auto backtest = std::make_shared<const ValidationRun>();
    session.set_current_validation(backtest);
    EXPECT_EQ(validation.size(), 1);
    EXPECT_EQ(session.current_validation(), backtest);
}

TEST_F(SessionTest, HistoryIsReadOnceAndSavesGoToTheFileOnly) {
    StatisticsRun run;
    session.save_to_history(run);
    EXPECT_TRUE(session.loaded_history().empty()) << "a save leaves the loaded list alone";
    EXPECT_EQ(load_history_file(session.history_file_path()).records.size(), 1u);

    session.load_history();
    EXPECT_EQ(session.loaded_history().size(), 1u);
}

}  // namespace
}  // namespace dc::test
