// The tickets command: the filter's lines, the export, the back-test, and the conditions
// refused with exit status 2 before anything runs.

#include "cli/cli_fixture.h"
#include "stats/tickets/ticket_filter.h"
#include "support/qt_printers.h"
#include "support/text_line_ends.h"

#include <QFile>

namespace dc {
namespace {

using test::CliRun;

// Adds a helper for hand-made draw files to the shared fixture. A file lands at path(name), so a
// test passes the same bare name to --feed and the command finds it.
class CliTickets : public test::CliTest {
protected:
    // Returns void because ASSERT_TRUE needs that; a failed open leaves only this helper, and the
    // test goes on with its failure recorded. The file is closed when the QFile goes out of scope,
    // so its bytes are on disk before the command starts.
    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

// "0/0/12" gives 1 · 1 · 2 = 2 tickets, 001 and 002. At 2 yuan each and a multiple of 2 they cost
// 8. The expected prize is 2 · 1040 · 2 / 1000 = 4.16; the multiple scales stake and prize alike,
// so the share stays at 52%.
TEST_F(CliTickets, PrintsTheCountTheCostAndTheChance) {
    const CliRun run = cli({"tickets", "--kind", "3D", "--positions", "0/0/12", "--multiple", "2"});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out_text(), QStringLiteral("共2注，投入8元\n"
                                             "按随机，下期中奖概率 0.002\n"
                                             "按随机，每期期望奖金4.16元，为投入的52.00%\n"));
    // Without --out the tickets are only counted, so the working directory must stay empty.
    EXPECT_EQ(written_entries(), QStringList{});
}

// Killing 2 to 9 leaves the digits 0 and 1, whose only pairs in any order are 001 and 011; the
// triples 000 and 111 must not appear. The lower-case kind and the name without a suffix are
// deliberate: "p3" has to be accepted, and "pairs" has to become "pairs.txt".
TEST_F(CliTickets, WritesTheTicketsAsTheExportDoes) {
    const CliRun run = cli({"tickets", "--kind", "p3", "--group", "--kill", "23456789", "--out", "pairs"});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_EQ(run.out_text().section(u'\n', 0, 0), QStringLiteral("共2注，投入4元"));
    EXPECT_EQ(written_entries(), QStringList{"pairs.txt"});
    EXPECT_EQ(test::file_bytes(path("pairs.txt")), test::with_platform_line_ends("001\n011\n"));
}

// The newest three draws are 001, 555 and 002, so the prizes are 1040 + 2000 = 3040 for a stake of
// 3 · 2 · 2 = 12. Counting from the wrong end of the feed would also find 2 wins but pay only
// 2080, so it is the money that shows which draws were used. The expected 3 · 0.002 = 0.006 wins
// print as 0.01.
TEST_F(CliTickets, BacktestsTheSetOnTheNewestDraws) {
    // Oldest first, as feeds are: "002" pays its own 2000, "001" has no prize of its own, and
    // the oldest draw, a win, lies outside the newest three.
    write("hand.txt",
          "2024001 2024-01-01 0 0 1 0 0 0 1 1 1000 1 - 1 - 1 -\n"
          "2024002 2024-01-02 0 0 1 0 0 0 1 1 1000 1 - 1 - 1 -\n"
          "2024003 2024-01-03 5 5 5 0 0 0 1 1 1000 1 - 1 - 1 -\n"
          "2024004 2024-01-04 0 0 2 0 0 0 1 1 1000 1 2000 1 - 1 -\n");
    const CliRun run =
        cli({"tickets", "--kind", "3D", "--positions", "0/0/12", "--feed", "hand.txt", "--backtest", "3"});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    // 2 wins of Bin(3, 0.002): 2 · (3 · 0.002² · 0.998 + 0.002³) = 0.000024; a random pair of
    // tickets returns 2 · (2000 + 1040 + 1040) / 1000 of the stake of 12.
    EXPECT_EQ(run.out_text(), QStringLiteral("共2注，投入4元\n"
                                             "按随机，下期中奖概率 0.002\n"
                                             "按随机，每期期望奖金2.08元，为投入的52.00%\n"
                                             "最近3期：中奖2期，随机期望0.01期，p < 0.0001\n"
                                             "投入12元，奖金3040元，净3028元，返奖率25333.33%（随机选号约68.00%）\n"));
}

// The command prints what the tab shows for the same conditions over the same draws.
TEST_F(CliTickets, PrintsTheTabsLinesOverTheDemoHistory) {
    // No --multiple here, matching the conditions built below, which leave it at its default too.
    const CliRun run = cli({"tickets", "--kind", "P5", "--sum", "20-25", "--odd-even", "3:2,2:3", "--dan", "7",
                            "--feed", "pl5_asc.txt", "--backtest", "300"});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    TicketConditions conditions;
    conditions.kind = LotteryKind::P5;
    // The wanted digits are a bit mask, with bit d standing for digit d.
    conditions.dan = 1U << 7;
    // Conditions hold the accepted values as text, so the range 20-25 has to be spelled out with
    // both ends included.
    conditions.values[static_cast<std::size_t>(Indicator::Sum)] = {"20", "21", "22", "23", "24", "25"};
    conditions.values[static_cast<std::size_t>(Indicator::OddEven)] = {"3:2", "2:3"};
    const TicketSet set = filter_tickets(conditions);
    const TicketSetSummary summary = summarize(set);
    const DrawTable table = test::table_of_feed(test::demo_feed(LotteryKind::P5), LotteryKind::P5);
    // The three lines about the set come first and the back-test after them. The order matters,
    // since the output is compared as one text.
    const QStringList lines =
        QStringList{ticket_count_line(summary), ticket_chance_line(summary), ticket_return_line(summary)} +
        ticket_backtest_lines(backtest_ticket_set(set, table, 300));
    // join puts line ends only between the lines; the command also ends its last one.
    EXPECT_EQ(run.out_text(), lines.join(u'\n') + u'\n');
}

// Each case pairs an argument list with the message expected for it. "1//3" has the right number
// of parts, so it gets past the count and fails on its empty middle position. The multiples 0 and
// 100 sit just outside the range 1 to 99. The last --out case names "3d_asc", which matches the
// feed only once ".txt" is added, so the clash has to be checked on the completed name.
TEST_F(CliTickets, RefusesBadConditionsWithTwo) {
    const test::RefusedArguments cases[] = {
        {{"tickets", "--kind", "P5", "--group"}, "--group is for 3D and P3: P5 has no 组选"},
        {{"tickets", "--kind", "3D", "--positions", "1/2"}, "--positions takes 3 parts separated by '/' for 3D, not 2"},
        {{"tickets", "--kind", "P5", "--positions", "1/2/3"},
         "--positions takes 5 parts separated by '/' for P5, not 3"},
        {{"tickets", "--kind", "3D", "--positions", "1//3"}, "--positions: 十位 has no digit"},
        {{"tickets", "--kind", "3D", "--group", "--positions", "1/2/3"},
         "--positions is for 直选: 组选 takes its digits in any order"},
        {{"tickets", "--kind", "3D", "--dan", "1,10"}, "--dan: “10”不是 0-9 中的一个数字"},
        {{"tickets", "--kind", "3D", "--kill", "7x"}, "--kill: “x”不是 0-9 中的数字"},
        {{"tickets", "--kind", "3D", "--sum", "9-3"}, "--sum: 和值的范围 9-3 起点大于终点"},
        {{"tickets", "--kind", "3D", "--span", "10"}, "--span: 跨度没有“10”这个值（可选：0-9）"},
        {{"tickets", "--kind", "3D", "--form", "组六,组五"}, "--form: 形态没有“组五”这个值（可选：组六,组三,豹子）"},
        {{"tickets", "--kind", "P5", "--form", "组三"},
         "--form: 形态没有“组三”这个值（可选：组选120,组选60,组选30,组选20,组选10,组选5,豹子）"},
        {{"tickets", "--kind", "3D", "--big-small", "4:0"},
         "--big-small: 大小比没有“4:0”这个值（可选：3:0,2:1,1:2,0:3）"},
        {{"tickets", "--kind", "3D", "--multiple", "0"}, "--multiple must be a whole number from 1 to 99, not '0'"},
        {{"tickets", "--kind", "3D", "--multiple", "100"}, "--multiple must be a whole number from 1 to 99, not '100'"},
        {{"tickets", "--kind", "3D", "--backtest", "0"}, "--backtest must be a whole number of draws from 1, not '0'"},
        {{"tickets", "--kind", "3D", "--feed", "3d_asc.txt"},
         "--feed and --server give the draws of --backtest, which is missing"},
        {{"tickets", "--kind", "3D", "--feed", "3d_asc.txt", "--backtest", "30", "--out", "3d_asc.txt"},
         "--out would write over the draw file that --feed reads: 3d_asc.txt"},
        {{"tickets", "--kind", "3D", "--feed", "3d_asc.txt", "--backtest", "30", "--out", "3d_asc"},
         "--out would write over the draw file that --feed reads: 3d_asc.txt"},
        {{"tickets", "--dan", "1"}, "--kind is required"},
    };
    // Read before the loop because two cases aim --out at this very file: a command that opened
    // its output before refusing would empty it, and the exit status alone would not show that.
    const QByteArray feed = test::file_bytes(path("3d_asc.txt"));
    for (const test::RefusedArguments& c : cases)
        expect_refused(c);
    EXPECT_EQ(test::file_bytes(path("3d_asc.txt")), feed);
}

// The expected texts include the indent and the line end, so a change to the wording or the column
// alignment of these usage lines must be made here as well.
TEST_F(CliTickets, TheUsageShowsTheCommand) {
    const CliRun help = cli({"tickets", "--help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_TRUE(
        help.out_text().contains(QStringLiteral("  digit_compass_cli tickets  --kind 3D|P3|P5 [--group] [--positions "
                                                "D/D/D] [--dan DIGITS] [--kill DIGITS]\n")));
    EXPECT_TRUE(help.out_text().contains(QStringLiteral("  --multiple M      倍数, 1 to 99 (default 1)\n")));
}

}  // namespace
}  // namespace dc
