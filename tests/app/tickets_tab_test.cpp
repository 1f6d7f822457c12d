/*
 * Works the ticket filter tab as a user would and compares its labels with results computed by
 * hand. Each condition typed or ticked changes the set of tickets kept, and from that set follow
 * the list, the count and stake, the chance, the expected return and the backtest. The result
 * trails the last change, so a test calls settle() before reading a label. Other tests cover hot
 * codes taken from a statistics run, export through a scripted file picker, and conditions saved
 * by name and loaded again.
 */
#include "app/tickets/tickets_tab.h"
#include "support/draw_fixture.h"
#include "support/text_line_ends.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace dc::test {
namespace {

class TicketsTabTest : public WindowTest {
protected:
    TicketsTab* tab() const { return control<TicketsTab>("tickets_tab"); }

    // Lets the result follow the last change, as the window does a moment after it.
    void settle() const {
        // A failed ASSERT leaves only this helper, not the test that called it. After a timeout
        // the test's own checks therefore still run, against a result that may be old.
        ASSERT_TRUE(wait_until([&] { return !tab()->result_pending(); }));
    }

    QString label_text(const char* name) const { return control<QLabel>(name)->text(); }
    // As UTF-8, so a failure shows the lines as text.
    std::string backtest_text() const { return label_text("ticket_backtest").toStdString(); }
    static std::string as_text(const char* utf8) { return utf8; }

    void type(const char* entry, const QString& text) const { control<QLineEdit>(entry)->setText(text); }

    // Checking one button is enough, because Qt unchecks the other of an exclusive pair.
    void choose_group(bool group) const {
        control<QRadioButton>(group ? "play_group" : "play_direct")->setChecked(true);
    }

    QCheckBox* digit_box(int position, int digit) const {
        // Position 0 is the leftmost digit, so position 1 and digit 7 give position_1_digit_7. The
        // byte array is a named local so that its characters outlive the lookup below.
        const QByteArray name = QStringLiteral("position_%1_digit_%2").arg(position).arg(digit).toLatin1();
        return control<QCheckBox>(name.constData());
    }

    // Takes the draws newest first. It only replaces the table: a test that goes on to calculate
    // statistics must also call check_data_available().
    void publish(LotteryKind kind, const QStringList& draws_newest_first) const {
        window->session().draws().publish(kind, std::make_shared<const DrawTable>(table_of(kind, draws_newest_first)));
    }
};

// Conditions on 3D worked by hand; each case is set on the tab left by the one before, so
// the lines must follow every change.
struct HandCase {
    // Names the case in a failure message; nothing is typed from it. The two lines at the end are
    // whole label texts, so a change of wording shows up as well as a wrong number.
    const char* what;
    bool group;
    QString dan;
    QString kill;
    int multiple;
    QString count_line;
    QString chance_line;
};

TEST_F(TicketsTabTest, CountAndChanceFollowEachChangeOfACondition) {
    settle();
    // With nothing typed all 1000 numbers are kept, at 2 yuan each. The settle() above is needed
    // even here, as the first result also arrives after the window does.
    EXPECT_EQ(label_text("ticket_count"), QStringLiteral("共1000注，投入2000元"));
    EXPECT_EQ(label_text("ticket_chance"), QStringLiteral("按随机，下期中奖概率 1.000"));

    const HandCase cases[] = {
        // Digits 0, 6, 7, 8, 9 with a 0 in each: 5^3 - 4^3.
        {"胆码 0 with 杀号 12345", false, "0", "12345", 1, QStringLiteral("共61注，投入122元"),
         QStringLiteral("按随机，下期中奖概率 0.061")},
        {"the same at 倍数 3", false, "0", "12345", 3, QStringLiteral("共61注，投入366元"),
         QStringLiteral("按随机，下期中奖概率 0.061")},
        {"only 000 left", false, "0", "123456789", 1, QStringLiteral("共1注，投入2元"),
         QStringLiteral("按随机，下期中奖概率 0.001")},
        {"the 胆码 killed", false, "5", "5", 1, QStringLiteral("共0注，投入0元"),
         QStringLiteral("按随机，下期中奖概率 0.000")},
        // Digits 0, 1, 2: 组六 012 (6 tuples) and 组三 001 002 011 022 112 122 (3 tuples each).
        {"组选 of three digits", true, "", "3456789", 1, QStringLiteral("共7注，投入14元"),
         QStringLiteral("按随机，下期中奖概率 0.024")},
        {"组选 with 胆码 0", true, "0", "3456789", 1, QStringLiteral("共5注，投入10元"),
         QStringLiteral("按随机，下期中奖概率 0.018")},
    };
    for (const HandCase& hand : cases) {
        choose_group(hand.group);
        type("dan_entry", hand.dan);
        type("kill_entry", hand.kill);
        // The multiple raises the stake but neither the count nor the chance: 61 tickets × 2 yuan
        // × 3 is 366 yuan.
        control<QSpinBox>("multiple_spin")->setValue(hand.multiple);
        settle();
        EXPECT_EQ(label_text("ticket_count"), hand.count_line) << hand.what;
        // The chance counts ordered draws, not tickets. 组选 with 胆码 0 keeps five tickets: 012
        // covers 6 draws, and 001, 002, 011 and 022 cover 3 each, so 18 of 1000 win.
        EXPECT_EQ(label_text("ticket_chance"), hand.chance_line) << hand.what;
        EXPECT_EQ(control<QListView>("ticket_list")->model()->rowCount(), tab()->shown_set()->numbers.size())
            << hand.what;
    }
}

TEST_F(TicketsTabTest, TheListAndTheReturnShowTheSetKept) {
    type("kill_entry", QStringLiteral("23456789"));
    // Killing 2 to 9 leaves 0 and 1. Taking 1 away from the last position then leaves 2 × 2 × 1 =
    // 4 numbers, which the list must show in ascending order.
    control<QCheckBox>("position_2_digit_1")->setChecked(false);
    settle();
    const QAbstractItemModel* list = control<QListView>("ticket_list")->model();
    QStringList shown;
    for (int row = 0; row < list->rowCount(); ++row)
        shown.append(list->index(row, 0).data().toString());
    EXPECT_EQ(shown, (QStringList{"000", "010", "100", "110"}));
    // 4 of 1000 at 1040 yuan: 4.16 yuan for 8 staked.
    EXPECT_EQ(label_text("ticket_return"), QStringLiteral("按随机，每期期望奖金4.16元，为投入的52.00%"));
}

TEST_F(TicketsTabTest, P5HasNoGroupPlayAndFivePositions) {
    // Group play is chosen while the kind still allows it, so the switch to P5 has to move the
    // choice back to direct play as well as disable the button.
    choose_group(true);
    settle();
    window->session().select_kind(LotteryKind::P5);
    settle();
    EXPECT_FALSE(control<QRadioButton>("play_group")->isEnabled());
    EXPECT_TRUE(control<QRadioButton>("play_direct")->isChecked());
    EXPECT_NE(window->findChild<QCheckBox*>(QStringLiteral("position_4_digit_9")), nullptr);
    EXPECT_EQ(label_text("ticket_count"), QStringLiteral("共100000注，投入200000元"));
    // 形态 of five digits offers all seven forms.
    EXPECT_EQ(control<QCheckBox>("form_value_6")->text(), QStringLiteral("豹子"));
    // Of the 100000 numbers just 00000 to 99999 with five equal digits remain, ten in all. 10 /
    // 100000 needs more than three decimals, so the chance is shown as 0.00010.
    control<QCheckBox>("form_value_6")->setChecked(true);
    settle();
    EXPECT_EQ(label_text("ticket_count"), QStringLiteral("共10注，投入20元"));
    EXPECT_EQ(label_text("ticket_chance"), QStringLiteral("按随机，下期中奖概率 0.00010"));

    window->session().select_kind(LotteryKind::P3);
    settle();
    EXPECT_TRUE(control<QRadioButton>("play_group")->isEnabled());
    // Going back to three positions must remove the boxes of the fourth and fifth, not merely
    // leave them unused.
    EXPECT_EQ(window->findChild<QCheckBox*>(QStringLiteral("position_3_digit_0")), nullptr);
}

TEST_F(TicketsTabTest, HotCodesFillThePositionsFromTheCurrentRun) {
    EXPECT_FALSE(control<QPushButton>("use_hot_codes_button")->isEnabled()) << "no run yet";
    // Each position's three hot codes stand out: 1 4 7, 2 5 8, 3 6 9.
    publish(LotteryKind::D3, {"123", "123", "123", "456", "456", "789"});
    // The run reads the session's data, so the new table has to be announced before
    // calculate_results(). In the first position 1 is drawn three times, 4 twice and 7 once; the
    // other two positions follow the same pattern.
    window->session().check_data_available();
    window->statistics_panel().calculate_results();
    ASSERT_NE(window->session().statistics().current_run(), nullptr);
    ASSERT_TRUE(control<QPushButton>("use_hot_codes_button")->isEnabled());
    EXPECT_EQ(control<QComboBox>("hot_period_combo")->itemText(0), QStringLiteral("30期热码 147/258/369"));

    tab()->use_hot_codes();
    settle();
    const QString hot[] = {"147", "258", "369"};
    // Goes over all 30 boxes, so a digit left ticked that isn't hot fails just as a missing hot
    // one does.
    for (int position = 0; position < 3; ++position)
        for (int digit = 0; digit < 10; ++digit)
            EXPECT_EQ(digit_box(position, digit)->isChecked(), hot[position].contains(QString::number(digit)))
                << "position " << position << " digit " << digit;
    EXPECT_EQ(label_text("ticket_count"), QStringLiteral("共27注，投入54元"));

    // The button is checked without settle(): it has to follow the choice of play at once, not
    // with the delayed result.
    choose_group(true);
    EXPECT_FALSE(control<QPushButton>("use_hot_codes_button")->isEnabled()) << "组选 reads no positions";
    choose_group(false);
    EXPECT_TRUE(control<QPushButton>("use_hot_codes_button")->isEnabled());
}

TEST_F(TicketsTabTest, BacktestFollowsTheKindsTableAndTheDrawsAsked) {
    type("kill_entry", QStringLiteral("0456789"));
    settle();
    EXPECT_EQ(backtest_text(), as_text("没有3D的开奖数据，下载或导入数据后显示回测"));
    EXPECT_EQ(control<QSpinBox>("backtest_draws_spin")->value(), 300);

    // The 27 tickets of 1, 2 and 3 win the draw 123 only, at its own 154 yuan (the
    // fixture's 单选金额), where random bets return 27 × 154 / 1000 a draw. Chance
    // wins 0.027 a draw; one win or more in three draws has 1 - 0.973³ = 0.0788, twice
    // that the two-sided p.
    publish(LotteryKind::D3, {"123", "456", "789"});
    settle();
    // The setting asks for 300 draws, but the table has three, so three are used. The stake is 27
    // × 2 × 3 = 162 yuan, and 154 back gives -8 and 95.06%. Random choice returns 4.158 of 54 yuan
    // a draw, or 7.70%, and is expected to win 3 × 0.027 = 0.081 times.
    EXPECT_EQ(backtest_text(), as_text("最近3期：中奖1期，随机期望0.08期，p = 0.1577\n"
                                       "投入162元，奖金154元，净-8元，返奖率95.06%（随机选号约7.70%）"));

    // One draw means the newest, 123, which wins: 154 for a stake of 54 leaves 100 yuan, or
    // 285.19%. The p-value is now 2 × 0.027 = 0.0540.
    control<QSpinBox>("backtest_draws_spin")->setValue(1);
    settle();
    EXPECT_EQ(backtest_text(), as_text("最近1期：中奖1期，随机期望0.03期，p = 0.0540\n"
                                       "投入54元，奖金154元，净100元，返奖率285.19%（随机选号约7.70%）"));
}

TEST_F(TicketsTabTest, TheBacktestSaysPlainlyWhatItCannotShow) {
    const QString note = label_text("ticket_note");
    EXPECT_TRUE(
        note.startsWith(QStringLiteral("说明：开奖是随机的，任何选号方法的长期返奖率都约为投入的52%（P5为50%）。")))
        << note.toStdString();
    // Hot codes are picked from past draws and the backtest replays past draws, so the two can
    // overlap and flatter the result. The note has to say so, and it is there before there is any
    // data or run.
    EXPECT_TRUE(note.contains(QStringLiteral("回测期还包含了统计热码所用的开奖"))) << note.toStdString();
}

TEST_F(TicketsTabTest, ABadEntryShowsItsReasonAndKeepsTheLastGoodResult) {
    // Leaves the digits 7, 8 and 9, so the good result that must survive is 3³ = 27 tickets for 54
    // yuan.
    type("kill_entry", QStringLiteral("0123456"));
    settle();
    ASSERT_EQ(label_text("ticket_count"), QStringLiteral("共27注，投入54元"));

    const struct {
        const char* entry;
        QString text;
        QString reason;
    } bad[] = {
        {"sum_entry", QStringLiteral("9-3"), QStringLiteral("和值的范围 9-3 起点大于终点")},
        {"span_entry", QStringLiteral("10"), QStringLiteral("跨度没有“10”这个值（可选：0-9）")},
        {"dan_entry", QStringLiteral("7a"), QStringLiteral("胆码：“a”不是 0-9 中的数字")},
        {"kill_entry", QStringLiteral("1,10"), QStringLiteral("杀号：“10”不是 0-9 中的一个数字")},
    };
    for (const auto& entry : bad) {
        // Empty for three of the entries, but the kill entry holds the good condition and must get
        // it back, or the last case wouldn't return to the 27 tickets.
        const QString before = control<QLineEdit>(entry.entry)->text();
        type(entry.entry, entry.text);
        // A valid change made beside the bad one. The stake must stay at 54 yuan and not become
        // 108, which shows that the whole earlier result is kept, not just its numbers.
        control<QSpinBox>("multiple_spin")->setValue(2);
        settle();
        EXPECT_EQ(label_text("ticket_error"), entry.reason) << entry.entry;
        EXPECT_EQ(label_text("ticket_count"), QStringLiteral("共27注，投入54元")) << entry.entry;
        EXPECT_EQ(tab()->shown_set()->numbers.size(), 27u) << entry.entry;
        control<QSpinBox>("multiple_spin")->setValue(1);
        type(entry.entry, before);
        settle();
        EXPECT_EQ(label_text("ticket_error"), QString()) << entry.entry;
    }
}

TEST_F(TicketsTabTest, ExportWritesTheTicketsWhereThePickerAnswers) {
    // The suggested file name contains the time, so a fixed clock makes it predictable: 5:06:07 on
    // 4 March 2026 ends up as 20260304_050607.
    tab()->set_clock([] { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)); });
    choose_group(true);
    type("kill_entry", QStringLiteral("3456789"));
    settle();
    const QString chosen = QDir(data_dir.path()).filePath(QStringLiteral("我的号码"));
    // The answer has no ending on purpose. The export must add .txt itself and name the final path
    // in its message. Answers are queued before the call that opens the picker.
    dialogs.save_file_answers.push_back(chosen);
    tab()->export_tickets();

    ASSERT_EQ(dialogs.save_pickers.size(), 1u);
    EXPECT_EQ(dialogs.save_pickers[0].title, QStringLiteral("导出号码"));
    // Despite its name, this field holds the full path offered, folder and file name together.
    EXPECT_EQ(dialogs.save_pickers[0].start_directory,
              QDir(data_dir.path()).filePath(QStringLiteral("exports/缩水号码_3D_组选_7注_20260304_050607.txt")));
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, DialogCall::Kind::Info);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("成功"));
    EXPECT_EQ(dialogs.calls[0].text, QStringLiteral("7注号码已导出到：\n") + chosen + QStringLiteral(".txt"));
    QFile file(chosen + QStringLiteral(".txt"));
    // Opened without the Text flag, so the line ends are compared as they were written to disk.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), with_platform_line_ends("001\n002\n011\n012\n022\n112\n122\n"));
}

TEST_F(TicketsTabTest, ExportFailureAndCancelShowWhatHappened) {
    settle();
    tab()->export_tickets();  // the picker cancels
    EXPECT_TRUE(dialogs.calls.empty());

    // The folder doesn't exist, so the file can't be opened. The export must report this and not
    // create anything at that path.
    const QString blocked = QDir(data_dir.path()).filePath(QStringLiteral("不存在的目录/号码.txt"));
    dialogs.save_file_answers.push_back(blocked);
    tab()->export_tickets();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, DialogCall::Kind::Error);
    EXPECT_TRUE(dialogs.calls[0].text.startsWith(QStringLiteral("导出失败："))) << dialogs.calls[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(blocked));

    // Requiring and killing the same digit leaves no ticket. That is a valid empty result rather
    // than a bad entry, and it disables the export.
    type("dan_entry", QStringLiteral("5"));
    type("kill_entry", QStringLiteral("5"));
    settle();
    EXPECT_FALSE(control<QPushButton>("export_tickets_button")->isEnabled()) << "nothing to export";
}

TEST_F(TicketsTabTest, ConditionsSavedByNameComeBackWithTheirKind) {
    type("dan_entry", QStringLiteral("0"));
    type("kill_entry", QStringLiteral("12345"));
    // Two ranges that together cover each sum of three digits, 0 to 27, so they remove no ticket.
    // They are here for the text: saved as values and loaded again, they come back as the single
    // range 0-27.
    type("sum_entry", QStringLiteral("0-10,11-27"));
    control<QCheckBox>("form_value_0")->setChecked(true);
    control<QSpinBox>("multiple_spin")->setValue(2);
    settle();
    // Three different digits of 0 6 7 8 9, one of them 0: 6 sets in 6 orders.
    ASSERT_EQ(label_text("ticket_count"), QStringLiteral("共36注，投入144元"));
    // Saving without a name must be refused before a file is written. The refusal is the first
    // recorded dialog, and the later checks count on from it.
    control<QPushButton>("save_filter_button")->click();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].text, QStringLiteral("请先输入条件名称！"));

    type("filter_name_entry", QStringLiteral("含0组六"));
    control<QPushButton>("save_filter_button")->click();
    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[1].kind, DialogCall::Kind::Info);
    EXPECT_EQ(dialogs.calls[1].text, QStringLiteral("条件“含0组六”已保存"));
    EXPECT_TRUE(QFile::exists(QDir(data_dir.path()).filePath(QStringLiteral("ticket_filters.json"))));

    // Changes the kind and clears one entry, so that loading has something to restore. Without
    // this the checks below would pass even if the load did nothing.
    window->session().select_kind(LotteryKind::P5);
    type("dan_entry", QString());
    settle();
    ASSERT_EQ(control<QComboBox>("saved_filters_combo")->currentText(), QStringLiteral("含0组六"));
    control<QPushButton>("load_filter_button")->click();
    settle();
    EXPECT_EQ(window->session().draws().selected_kind(), LotteryKind::D3);
    EXPECT_EQ(control<QLineEdit>("dan_entry")->text(), QStringLiteral("0"));
    EXPECT_EQ(control<QLineEdit>("sum_entry")->text(), QStringLiteral("0-27"));
    EXPECT_TRUE(control<QCheckBox>("form_value_0")->isChecked());
    // 36 tickets × 2 yuan × 2 is 144, so the multiple came back too.
    EXPECT_EQ(label_text("ticket_count"), QStringLiteral("共36注，投入144元"));
    EXPECT_EQ(dialogs.calls.size(), 2u);
}

TEST_F(TicketsTabTest, ADamagedFiltersFileShowsOneBoxAndIsKept) {
    const QString path = QDir(data_dir.path()).filePath(QStringLiteral("ticket_filters.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A list cut off before its first value. The file is closed, and with that flushed, before the
    // new window opens.
    file.write("[{\"name\": ");
    file.close();
    window.reset();
    make_window(test_settings());
    EXPECT_TRUE(dialogs.calls.empty()) << "no box before the user asks for the file";

    control<QPushButton>("load_filter_button")->click();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, DialogCall::Kind::Error);
    EXPECT_TRUE(dialogs.calls[0].text.contains(path)) << dialogs.calls[0].text.toStdString();

    // Saving would have to replace a list that couldn't be read, and the entries in it would be
    // lost. It must fail, name the file, and leave the bytes as they are.
    type("filter_name_entry", QStringLiteral("新条件"));
    control<QPushButton>("save_filter_button")->click();
    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[1].kind, DialogCall::Kind::Error);
    EXPECT_TRUE(dialogs.calls[1].text.contains(path)) << dialogs.calls[1].text.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[{\"name\": "));
}

}  // namespace
}  // namespace dc::test
