// The ledger command: a tracking file's tickets scored against their draws, pending ones
// left waiting, and a damaged or missing file refused without being touched.

#include "cli/cli_fixture.h"
#include "cli/tracking_feed.h"
#include "history/tracking_file.h"
#include "support/qt_printers.h"

#include <QFile>

namespace dc {
namespace {

using test::CliRun;

// The time of adding is a constant, so the tracking files do not depend on when the test runs. The
// numbers are plain digits, which Latin-1 covers.
TrackedTicket ticket(LotteryKind kind, std::int64_t issue, TrackedPlay play, const char* numbers, int multiple) {
    TrackedTicket made;
    made.kind = kind;
    made.issue = issue;
    made.play = play;
    made.numbers = QString::fromLatin1(numbers);
    made.multiple = multiple;
    made.added_at = QStringLiteral("2024-01-30 20:00:00");
    return made;
}

// The tracking file and the hand feed sit outside the working directory, so that
// written_entries shows anything the command wrote.
class CliLedger : public test::CliTest {
protected:
    // Both paths lie directly under root, beside the working directory and not in it. The base
    // class is constructed first, so root is ready for these initialisers. The QFile is local and
    // closes when the constructor returns, before a test can start the program.
    CliLedger()
        : book(root.filePath(QStringLiteral("tracking.json"))), feed(root.filePath(QStringLiteral("hand.txt"))) {
        QFile file(feed);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(test::hand_tracking_feed());
    }

    // The first call in a test also creates the tracking file, as nothing else here does. The
    // assertion needs a void function and ends only this helper, not the test that called it.
    void add(const TrackedTicket& entry) const {
        const TrackingChange change = add_tracked_ticket(book, entry);
        ASSERT_FALSE(change.error) << change.error->toStdString();
    }

    const QString book;
    const QString feed;
};

// The stakes in the expected text follow from 2 yuan a bet: one bet doubled costs 4, and the four
// bets of 4567 cost 8. The return rate is 2253 / 12 = 187.75, shown as 18775.00%. By chance the
// net is 6.232 - 12 = -5.768, shown as -5.77. The waiting ticket's 2 yuan enter neither sum and
// have a line of their own.
TEST_F(CliLedger, ScoresEachTicketOnItsDrawAndLeavesTheRestWaiting) {
    // 2024031 is 1 2 3: the single 123 wins twice the fixed 1040. 2024032 is 4 5 6: one of
    // the four 组六 bets of 4567 wins the fixed 173. 2024099 has not been drawn.
    add(ticket(LotteryKind::D3, 2024031, TrackedPlay::DirectSingle, "123", 2));
    add(ticket(LotteryKind::D3, 2024032, TrackedPlay::GroupSix, "4567", 1));
    add(ticket(LotteryKind::D3, 2024099, TrackedPlay::DirectSingle, "555", 1));
    // The bytes are kept from before the run, since scoring must only read the file and leave it
    // exactly as it was.
    const QByteArray before = test::file_bytes(book);
    const CliRun run = cli({"ledger", book, "--feed", feed});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, "");
    // Chance returns 2 · 1040 / 1000 on the single and 4 · 6 / 1000 · 173 on the 组六:
    // 2.08 + 4.152 = 6.232 of the 12 yuan staked on the two drawn.
    EXPECT_EQ(run.out_text(),
              QStringLiteral("3D 2024031 直选单式 123 2倍，投入4元：中奖1注，奖金2080.00元，净2076.00元\n"
                             "3D 2024032 组六 4567 1倍，投入8元：中奖1注，奖金173.00元，净165.00元\n"
                             "3D 2024099 直选单式 555 1倍，投入2元：待开奖\n"
                             "已开奖2笔：投入12元，奖金2253.00元，净2241.00元，返奖率18775.00%\n"
                             "按随机期望：奖金6.23元，净-5.77元（返奖率约51.93%）\n"
                             "待开奖1笔，投入2元\n"));
    EXPECT_EQ(test::file_bytes(book), before);
    EXPECT_EQ(written_entries(), QStringList{});
}

TEST_F(CliLedger, KindKeepsOnlyItsTicketsAndNamesTheFeed) {
    // The feed holds 3D draws, so this ticket could not be scored on it. The filter has to drop it
    // altogether, and no line or total may mention it.
    add(ticket(LotteryKind::P5, 24100, TrackedPlay::DirectSingle, "12345", 1));
    // The draw is 1 2 3. A 直选 ticket must match in order, so 321 wins nothing although its digits
    // are the same. The expected return does not depend on the outcome: 1040 / 1000 = 1.04 of the
    // 2 yuan staked, which is 52.00%.
    add(ticket(LotteryKind::D3, 2024031, TrackedPlay::DirectSingle, "321", 1));
    const CliRun run = cli({"ledger", book, "--feed", feed, "--kind", "3D"});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_EQ(run.out_text(), QStringLiteral("3D 2024031 直选单式 321 1倍，投入2元：中奖0注，奖金0.00元，净-2.00元\n"
                                             "已开奖1笔：投入2元，奖金0.00元，净-2.00元，返奖率0.00%\n"
                                             "按随机期望：奖金1.04元，净-0.96元（返奖率约52.00%）\n"));
}

// One feed file carries the draws of one kind, so with two kinds in the tracking file the command
// cannot tell which tickets it is meant for. It asks for --kind and ends with 2 like other
// argument errors. The kinds are named as 3D, P5 although the P5 ticket was added first.
TEST_F(CliLedger, AFeedOfOneKindCannotScoreTicketsOfSeveral) {
    add(ticket(LotteryKind::P5, 24100, TrackedPlay::DirectSingle, "12345", 1));
    add(ticket(LotteryKind::D3, 2024031, TrackedPlay::DirectSingle, "123", 1));
    const CliRun run = cli({"ledger", book, "--feed", feed});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.err_text(), QStringLiteral("digit_compass_cli: --kind is required with --feed: %1 holds tickets of "
                                             "3D, P5\n用 --help 查看用法\n")
                                  .arg(book));
    EXPECT_EQ(run.out, "");
}

TEST_F(CliLedger, ADamagedFileIsRefusedWithItsReasonAndLeftAsItWas) {
    // The JSON breaks off inside the first ticket, as a file cut short would.
    const QByteArray damaged = "{\"tickets\": [{\"kind\": \"3D\",";
    {
        // The inner scope closes the file, so that the loader and the program both see all of its
        // bytes.
        QFile file(book);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    // The loader's own reason is the expected text. Checking that there is one also proves that
    // the damage is noticed at all.
    const std::optional<QString> reason = load_tracking_file(book).error;
    ASSERT_TRUE(reason);
    const CliRun run = cli({"ledger", book, "--feed", feed});
    // The arguments are in order and the contents are at fault, so the status is 1 and no hint
    // about the usage follows.
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err_text(), *reason + u'\n');
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(test::file_bytes(book), damaged);
    EXPECT_EQ(written_entries(), QStringList{});
}

TEST_F(CliLedger, RefusesBadArgumentsWithTwo) {
    // a.json does not exist in any of these cases, yet the messages speak of the other arguments,
    // so those are checked before the file is looked for. Only the first case, whose arguments are
    // otherwise complete, gets as far as the missing file.
    const test::RefusedArguments cases[] = {
        {{"ledger", "missing.json", "--feed", "3d_asc.txt"}, "FILE names no tracking file: missing.json"},
        {{"ledger", "--feed", "3d_asc.txt"}, "FILE is required"},
        {{"ledger", "a.json", "b.json"}, "unexpected argument 'b.json'"},
        {{"ledger", "a.json", "--kind", "P4"}, "--kind must be 3D, P3 or P5, not 'P4'"},
        {{"ledger", "a.json", "--feed", "3d_asc.txt", "--server", "http://x"},
         "--feed and --server exclude each other"},
    };
    for (const test::RefusedArguments& c : cases)
        expect_refused(c);
}

// Help that was asked for is a normal result, so it goes to standard output with status 0. The
// text compared ends with the line end, so an option added to this command's usage line has to be
// added here as well.
TEST_F(CliLedger, TheUsageShowsTheCommand) {
    const CliRun help = cli({"ledger", "--help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_TRUE(help.out_text().contains(
        QStringLiteral("  digit_compass_cli ledger   FILE (--feed FILE | --server URL) [--kind 3D|P3|P5]\n")));
}

}  // namespace
}  // namespace dc
