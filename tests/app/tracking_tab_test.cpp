/*
 * Follows tickets and frozen rules from entry to score through the tracking tab. A ticket is typed
 * into the form for a coming issue, and a rule is frozen at the newest draw; publishing a longer
 * table then brings the draws that score them. Both are read back from the tables as displayed
 * text. Scoring goes on after the call that caused it, so tests call settle() before they read
 * rows. Further tests cover deletion, a restart, and a tracking file that can't be read or
 * written.
 */
#include "app/tracking/tracking_tab.h"
#include "app/tickets/tickets_tab.h"
#include "app/views/text_rows_model.h"
#include "common/data_folders.h"
#include "history/ticket_filters_file.h"
#include "support/draw_fixture.h"
#include "validation/forward_scoring.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <random>

namespace dc::test {
namespace {

// The oldest `count` draws of one fixed sequence of 3D draws, newest first: a longer list
// holds the draws of a shorter one under the same issues, as a later download does.
QStringList random_table_draws(int count) {
    // The standard fixes the numbers this generator gives for a seed, and taking them modulo 10
    // avoids a library distribution, whose results may differ between platforms.
    std::mt19937 generator(7);
    QStringList draws;
    for (int i = 0; i < count; ++i) {
        QString draw;
        for (int p = 0; p < 3; ++p)
            draw += QChar(u'0' + static_cast<char16_t>(generator() % 10));
        // Draws are made oldest first and put in front, so draw i keeps its distance from the old
        // end however many follow. That distance gives it its issue number.
        draws.prepend(draw);
    }
    return draws;
}

class TrackingTabTest : public WindowTest {
protected:
    TrackingState& tracking() const { return window->session().tracking(); }
    // Built from the data directory and not from the session, so it can be used while no window is
    // open.
    QString tracking_path() const { return QDir(data_dir.path()).filePath(tracking_file_name()); }

    void settle() const {
        ASSERT_TRUE(wait_until([&] { return !tracking().scoring(); }));
    }

    void publish(LotteryKind kind, const QStringList& draws_newest_first) const {
        window->session().draws().publish(kind, std::make_shared<const DrawTable>(table_of(kind, draws_newest_first)));
    }

    void choose(const char* combo, const QString& text) const {
        auto* box = control<QComboBox>(combo);
        const int index = box->findText(text);
        // Without this check a text that isn't offered would set index -1 and empty the combo, and
        // the test would fail later for a less obvious reason.
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
    }

    // Types a ticket into the form; the reading line follows each key.
    void type_ticket(const QString& play, const QString& numbers, int multiple = 1) const {
        // Sets the play, the multiple and the numbers. Kind and issue stay as the form has them,
        // so a test for another kind must choose it first, and the issue is the suggested one.
        choose("ticket_play_combo", play);
        control<QSpinBox>("ticket_multiple_spin")->setValue(multiple);
        control<QLineEdit>("ticket_numbers_entry")->setText(numbers);
    }

    // Clicks whether or not the form accepts the ticket, then waits, so the row and its score can
    // be read right after the call.
    void add_ticket(const QString& play, const QString& numbers, int multiple = 1) const {
        type_ticket(play, numbers, multiple);
        control<QPushButton>("add_ticket_button")->click();
        settle();
    }

    QString reading() const { return control<QLabel>("ticket_entry_reading")->text(); }

    // The ledger's rows as the table shows them.
    QList<QStringList> table_rows(const char* name) const {
        const QAbstractItemModel* model = control<QTableView>(name)->model();
        QList<QStringList> rows;
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < model->columnCount(); ++c)
                row << model->index(r, c).data().toString();
            rows << row;
        }
        return rows;
    }

    // Of each row: 期号, 玩法, 号码, 倍数, 注数, 投入, 开奖结果, 奖金, 净.
    QList<QStringList> ticket_outcomes() const {
        QList<QStringList> outcomes;
        for (const QStringList& row : table_rows("ticket_ledger_table"))
            outcomes << row.mid(1, 9);
        return outcomes;
    }
};

TEST_F(TrackingTabTest, TheIssueAfterTheNewestDrawIsSuggestedAndEachTicketSaysItsStakeWhileTyping) {
    publish(LotteryKind::D3, {"123", "456"});
    // The two draws are issues 2020001 and 2020002, which makes 2020003 the next.
    EXPECT_EQ(control<QLineEdit>("ticket_issue_entry")->text(), QStringLiteral("2020003"));

    // 2 × 3 × 2 digits make 12 bets, and 12 × 2 yuan × 3 is 72 yuan.
    type_ticket(QStringLiteral("直选复式"), QStringLiteral("13/579/02"), 3);
    EXPECT_EQ(reading(), QStringLiteral("共12注，投入72元"));
    EXPECT_TRUE(control<QPushButton>("add_ticket_button")->isEnabled());

    // 组三 is no play of P5: the reason shows and nothing can be added.
    choose("ticket_kind_combo", QStringLiteral("P5"));
    type_ticket(QStringLiteral("组三"), QStringLiteral("0145"));
    EXPECT_FALSE(reading().isEmpty());
    EXPECT_FALSE(reading().startsWith(QStringLiteral("共")));
    EXPECT_FALSE(control<QPushButton>("add_ticket_button")->isEnabled());
}

TEST_F(TrackingTabTest, TicketsWaitForTheirDrawAndAreScoredWhenItArrives) {
    publish(LotteryKind::D3, {"123", "456"});
    add_ticket(QStringLiteral("直选单式"), QStringLiteral("123"));
    // Three of the four digits can be chosen in 4 ways, so this is 4 bets × 2 yuan × 2 = 16 yuan.
    // Until the draw arrives the prize and net columns stay empty.
    add_ticket(QStringLiteral("组六"), QStringLiteral("0145"), 2);
    EXPECT_EQ(ticket_outcomes(), (QList<QStringList>{{"2020003", "直选单式", "123", "1", "1", "2", "待开奖", "", ""},
                                                     {"2020003", "组六", "0145", "2", "4", "16", "待开奖", "", ""}}));

    // 451 is a 组六 of the digits 0145: one bet wins the draw's own 组六 prize, 198 yuan in
    // the fixture's feed, twice for the multiple.
    publish(LotteryKind::D3, {"451", "123", "456"});
    settle();
    // The ticket 123 loses although issue 2020002 drew 123: a ticket counts only for its own
    // issue, 2020003. The other wins 198 × 2 = 396 yuan, which less its stake of 16 is 380.
    EXPECT_EQ(ticket_outcomes(),
              (QList<QStringList>{{"2020003", "直选单式", "123", "1", "1", "2", "未中奖", "0.00", "-2.00"},
                                  {"2020003", "组六", "0145", "2", "4", "16", "中1注", "396.00", "380.00"}}));
    EXPECT_FALSE(control<QLabel>("ledger_totals")->text().isEmpty());
}

TEST_F(TrackingTabTest, ADeletionAsksFirstAndTheListSurvivesARestart) {
    publish(LotteryKind::D3, {"123"});
    add_ticket(QStringLiteral("直选单式"), QStringLiteral("777"));
    add_ticket(QStringLiteral("直选单式"), QStringLiteral("888"));
    auto* table = control<QTableView>("ticket_ledger_table");

    // Deletion works on the selected row. Row 0 is the ticket entered first, 777, so 888 is what
    // must be left at the end.
    table->selectRow(0);
    dialogs.question_answers = {false};
    control<QPushButton>("delete_ticket_button")->click();
    settle();
    ASSERT_EQ(dialogs.calls.back().kind, DialogCall::Kind::Question);
    EXPECT_EQ(table_rows("ticket_ledger_table").size(), 2);

    table->selectRow(0);
    dialogs.question_answers = {true};
    control<QPushButton>("delete_ticket_button")->click();
    settle();
    ASSERT_EQ(table_rows("ticket_ledger_table").size(), 1);

    // Lets background work finish before the window it belongs to is replaced. The new window can
    // then know the remaining ticket only from the file.
    wait_for_indicator_workers();
    make_window(test_settings());
    settle();
    const QList<QStringList> rows = table_rows("ticket_ledger_table");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][3], QStringLiteral("888"));
}

TEST_F(TrackingTabTest, ADamagedFileIsNamedKeptAndTheTabWorksWithoutIt) {
    const QByteArray damaged = "{\"tickets\": [oops";
    // The window is closed first, so that the damaged file is in place when the next one opens.
    // The inner block closes the file before that.
    window.reset();
    {
        QFile file(tracking_path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    make_window(test_settings());
    auto* problem = control<QLabel>("tracking_file_problem");
    // Asks isHidden() and not isVisible(), because a label on a tab that isn't in front counts as
    // not visible even when it is meant to be shown.
    EXPECT_FALSE(problem->isHidden());
    EXPECT_TRUE(problem->text().contains(tracking_path())) << problem->text().toStdString();

    publish(LotteryKind::D3, {"123"});
    // The ticket is kept for this session only: it appears in the table, but the file that
    // couldn't be read must not be replaced by one holding just this ticket.
    add_ticket(QStringLiteral("直选单式"), QStringLiteral("123"));
    EXPECT_EQ(table_rows("ticket_ledger_table").size(), 1);
    QFile file(tracking_path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
}

TEST_F(TrackingTabTest, ATicketThatCannotBeSavedSaysSoAndIsNotShown) {
    publish(LotteryKind::D3, {"123"});
    // Something else took the file's name after the window opened.
    ASSERT_TRUE(QDir(data_dir.path()).mkdir(tracking_file_name()));
    add_ticket(QStringLiteral("直选单式"), QStringLiteral("123"));
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, DialogCall::Kind::Error);
    EXPECT_TRUE(dialogs.calls[0].text.startsWith(QStringLiteral("保存投注失败：\n")))
        << dialogs.calls[0].text.toStdString();
    EXPECT_TRUE(dialogs.calls[0].text.contains(tracking_path())) << dialogs.calls[0].text.toStdString();
    EXPECT_TRUE(table_rows("ticket_ledger_table").isEmpty());
    // What was typed stays, to be added once the file can be written.
    EXPECT_EQ(control<QLineEdit>("ticket_numbers_entry")->text(), QStringLiteral("123"));
}

TEST_F(TrackingTabTest, AFrozenRuleScoresOnlyTheDrawsAfterItAsTheCommandLineDoes) {
    // Forty draws put the newest issue at 2020040, the point where the rule is frozen. The rule's
    // 30 draws fit into this history.
    const QStringList history = random_table_draws(40);
    publish(LotteryKind::D3, history);
    choose("rule_source_combo", QStringLiteral("回测选号"));
    choose("rule_period_combo", QStringLiteral("30期"));
    choose("rule_codes_combo", QStringLiteral("3码"));
    choose("rule_hot_cold_combo", QStringLiteral("热码"));
    dialogs.question_answers = {true};
    control<QPushButton>("freeze_rule_button")->click();
    settle();
    QList<QStringList> rules = table_rows("frozen_rules_table");
    ASSERT_EQ(rules.size(), 1);
    EXPECT_EQ(rules[0].mid(0, 3), (QStringList{"30期3码热码", "3D", "2020040"}));
    // Column 4 counts the draws scored. It is 0 although forty draws are known, because a rule
    // earns nothing from draws up to the one it was frozen at.
    EXPECT_EQ(rules[0][4], QStringLiteral("0"));

    // Five draws later: those five are scored, and the tab says what the command line says.
    QStringList later = random_table_draws(45);
    // The first forty draws are the same ones under the same issues, so only 2020041 to 2020045
    // are new.
    publish(LotteryKind::D3, later);
    settle();
    rules = table_rows("frozen_rules_table");
    EXPECT_EQ(rules[0][4], QStringLiteral("5"));
    const DrawTable table = table_of(LotteryKind::D3, later);
    const ForwardScore score =
        score_selection_forward(LotteryKind::D3, SelectionRule{30, CodeMode::Three, false}, 2020040, table);
    const QStringList summary = control<QLabel>("rule_summary")->text().split(u'\n');
    EXPECT_EQ(summary.mid(1, 3), forward_score_lines(score));
    EXPECT_EQ(summary.mid(4), QStringList{forward_money_line(score)});
}

TEST_F(TrackingTabTest, TheTicketsOfTheFilterGoInAsOneEntry) {
    publish(LotteryKind::D3, {"123"});
    // 杀号 0123456 leaves the digits 7, 8 and 9: 27 tickets of 直选.
    control<QLineEdit>("kill_entry")->setText(QStringLiteral("0123456"));
    // settle() watches only the scoring of the tracking tab. The filter's result comes from the
    // tickets tab and needs its own wait, and shown_set() may be null until then.
    ASSERT_TRUE(wait_until([&] {
        const TicketSet* set = control<TicketsTab>("tickets_tab")->shown_set();
        return set && set->numbers.size() == 27;
    }));
    control<QPushButton>("add_filtered_tickets_button")->click();
    settle();
    // The whole set is one row of 27 bets for 54 yuan, not 27 rows.
    EXPECT_EQ(ticket_outcomes(),
              (QList<QStringList>{{"2020002", "缩水选号", "27注直选", "1", "27", "54", "待开奖", "", ""}}));
}

TEST_F(TrackingTabTest, ASavedFilterIsFrozenAsItWasAndDeletedOnlyAfterTheQuestion) {
    TicketConditions conditions;
    conditions.kind = LotteryKind::D3;
    conditions.kill = 0x3f;  // 0-5 killed: the 64 tickets of the digits 6-9
    // Written straight to the file while the window is already open, so the choice of filters has
    // to pick up what was saved after the window started.
    ASSERT_EQ(save_ticket_filter(QDir(data_dir.path()).filePath(ticket_filters_file_name()), QStringLiteral("大号"),
                                 conditions),
              std::nullopt);
    publish(LotteryKind::D3, {"123", "456"});
    choose("rule_source_combo", QStringLiteral("缩水条件"));
    choose("rule_filter_combo", QStringLiteral("大号"));
    dialogs.question_answers = {true};
    control<QPushButton>("freeze_rule_button")->click();
    settle();
    // One draw later, 789 is among the 64 tickets: a hit of chance 64/1000.
    publish(LotteryKind::D3, {"789", "123", "456"});
    settle();
    QList<QStringList> rules = table_rows("frozen_rules_table");
    ASSERT_EQ(rules.size(), 1);
    // Column 3 is copied from the row itself and so isn't checked. The others show one draw
    // scored, one hit, and 0.064 hits expected, displayed as 0.06.
    EXPECT_EQ(rules[0].mid(0, 7), (QStringList{"缩水：大号", "3D", "2020002", rules[0][3], "1", "1", "0.06"}));

    control<QTableView>("frozen_rules_table")->selectRow(0);
    dialogs.question_answers = {false};
    control<QPushButton>("delete_rule_button")->click();
    settle();
    EXPECT_EQ(table_rows("frozen_rules_table").size(), 1);
    // The row isn't selected again, so the refused question must also have kept the selection.
    dialogs.question_answers = {true};
    control<QPushButton>("delete_rule_button")->click();
    settle();
    EXPECT_EQ(table_rows("frozen_rules_table").size(), 0);
}

TEST_F(TrackingTabTest, EachRulesPValueCountsOncePerRuleOfTheTable) {
    TicketConditions conditions;
    conditions.kind = LotteryKind::D3;
    conditions.kill = 0x3f;  // the 64 tickets of the digits 6-9
    ASSERT_EQ(save_ticket_filter(QDir(data_dir.path()).filePath(ticket_filters_file_name()), QStringLiteral("大号"),
                                 conditions),
              std::nullopt);
    publish(LotteryKind::D3, {"123"});
    choose("rule_source_combo", QStringLiteral("缩水条件"));
    choose("rule_filter_combo", QStringLiteral("大号"));
    // Freezes the same filter twice. Equal rules still count as two, which is what doubles the
    // p-value below.
    for (int rule = 0; rule < 2; ++rule) {
        dialogs.question_answers = {true};
        control<QPushButton>("freeze_rule_button")->click();
        settle();
    }
    // Two hits at p0 = 0.064: every odds bets, so E = (1.25² + 1.5² + 2² + 3²) / 4 = 4.203125,
    // p = 1 / E = 0.2379, and beside a second rule 0.4758.
    publish(LotteryKind::D3, {"696", "789", "123"});
    settle();
    const QList<QStringList> rules = table_rows("frozen_rules_table");
    ASSERT_EQ(rules.size(), 2);
    // From column 7 on: the evidence value, the rule's own p-value, the verdict, and the p-value
    // multiplied by the number of rules.
    EXPECT_EQ(rules[0].mid(7), (QStringList{"4.20", "0.2379", "尚无证据表明优于随机", "0.4758"}));
    // The fifth line of the summary, at index 4. With a single rule that place holds the money
    // line, as the test of the 30-draw rule shows.
    EXPECT_EQ(control<QLabel>("rule_summary")->text().section(u'\n', 4, 4),
              QStringLiteral("同时跟踪2条规则：按规则数校正后的p值 0.4758，尚无证据表明优于随机"));
}

TEST_F(TrackingTabTest, ARuleCannotBeFrozenWithoutTheKindsDraws) {
    control<QPushButton>("freeze_rule_button")->click();
    // A single warning is the only dialog, so the question that normally comes before freezing
    // isn't asked when there is no newest draw to freeze at.
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, DialogCall::Kind::Warning);
    EXPECT_EQ(dialogs.calls[0].text, QStringLiteral("请先获取或导入3D数据：规则冻结在最新一期，只对以后的开奖评分"));
    EXPECT_TRUE(table_rows("frozen_rules_table").isEmpty());
}

}  // namespace
}  // namespace dc::test
