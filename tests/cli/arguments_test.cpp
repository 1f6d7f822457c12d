// The command line itself: usage on --help, the version, and bad arguments refused with
// exit status 2 before anything runs.

#include "cli/cli_fixture.h"
#include "support/qt_printers.h"

#include <QFile>

namespace dc {
namespace {

using test::CliRun;
using test::RefusedArguments;

// Gives these tests a suite name of their own; helpers such as path() come from the base. A test
// runs the command with a list of arguments and judges it by the exit status and by what went to
// out and err.
class CliArguments : public test::CliTest {};

TEST_F(CliArguments, HelpPrintsTheUsageWhereverItStands) {
    const CliRun help = cli({"--help"});
    EXPECT_EQ(help.exit_code, 0);
    // Help that was asked for is a normal result: it goes to out with status 0 and leaves err
    // empty.
    EXPECT_EQ(help.err, "");
    // Each string ends in its line break, so text added to the end of a usage line fails as well
    // as a changed option. Order and further lines are left open.
    for (const char* line :
         {"  digit_compass_cli stats    (--feed FILE | --server URL) --kind 3D|P3|P5 [--periods 30,100,300,1000]\n",
          "  digit_compass_cli backtest (--feed FILE | --server URL) --kind 3D|P3|P5 [--periods TEXT] [--cold]\n",
          "  digit_compass_cli fetch    [--server URL] --kind 3D|P3|P5|all --out DIR\n",
          "  digit_compass_cli config   [--server URL] [--notice TEXT] [--contact TEXT]\n",
          "  digit_compass_cli check    (--feed FILE | --server URL) --kind 3D|P3|P5 [--with FILE]\n",
          "  digit_compass_cli import   FILE --kind 3D|P3|P5 --out DIR\n",
          // The one default that differs from the window's.
          "  --details         \"显示详细信息\" (off unless given, although the window starts with it on)\n"})
        EXPECT_TRUE(help.out_text().contains(QString::fromUtf8(line))) << line;
    // Help wins over what is missing: "stats --help" has no --kind, and the backtest names no
    // source of draws, yet both succeed and print the very same bytes.
    for (const QStringList& arguments :
         {QStringList{"-h"}, QStringList{"stats", "--help"}, QStringList{"backtest", "--kind", "3D", "--help"}}) {
        const CliRun again = cli(arguments);
        EXPECT_EQ(again.exit_code, 0) << arguments.join(' ').toStdString();
        EXPECT_EQ(again.out, help.out) << arguments.join(' ').toStdString();
    }
}

TEST_F(CliArguments, VersionNamesTheProjectVersion) {
    const CliRun run = cli({"--version"});
    EXPECT_EQ(run.exit_code, 0);
    // COMPASS_VERSION is a string literal that the compiler joins to its neighbours, so the
    // expected text follows the build. The whole output is compared, so an extra line would fail.
    EXPECT_EQ(run.out_text(),
              QString::fromUtf8("digit_compass_cli " COMPASS_VERSION "\n"
                                "许可证：GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>\n"
                                "本程序是自由软件：你可以在 GNU 通用公共许可证第 3 版或（你选择的）任何更新版本的条款下"
                                "重新发布和修改它。本程序不提供任何担保。\n"));
    EXPECT_EQ(run.err, "");
}

TEST_F(CliArguments, BadArgumentsPrintWhyAndWhereTheUsageIsAndExitWithTwo) {
    // Each row pairs arguments with the reason expected. A wrong --periods is reported even though
    // no source of draws is given, and an empty entry, as in "30,,100", is refused and not
    // skipped. With "stats" after it, --version is taken for a subcommand. The file given to
    // --with is recognised as the --feed file through a different spelling, "./pl3_asc.txt", and
    // "-" for both is refused the same way. A refused kind is quoted as typed, "p4" or "P4".
    const RefusedArguments cases[] = {
        {{}, "a subcommand is required"},
        {{"report"}, "unknown subcommand 'report'"},
        {{"--version", "stats"}, "unknown subcommand '--version'"},
        {{"stats", "--feed", "3d_asc.txt"}, "--kind is required"},
        {{"stats", "--feed", "3d_asc.txt", "--kind", "p4"}, "--kind must be 3D, P3 or P5, not 'p4'"},
        {{"backtest", "--kind", "3D", "--feed", "3d_asc.txt", "--server", "http://x"},
         "--feed and --server exclude each other"},
        {{"stats", "--kind", "3D", "--periods", "30,31"}, "--periods takes 30, 100, 300 and 1000 only, not '31'"},
        {{"stats", "--kind", "3D", "--periods", "30,,100"}, "--periods takes 30, 100, 300 and 1000 only, not ''"},
        {{"stats", "--kind", "3D", "--bogus"}, "Unknown option 'bogus'."},
        {{"stats", "--kind"}, "Missing value after '--kind'."},
        {{"stats", "3d_asc.txt", "--kind", "3D"}, "unexpected argument '3d_asc.txt'"},
        {{"backtest", "--kind", "3D", "--four-codes"}, "Unknown option 'four-codes'."},
        {{"fetch", "--kind", "3D"}, "--out is required"},
        {{"fetch", "--kind", "P4", "--out", "x"}, "--kind must be 3D, P3 or P5, not 'P4'"},
        {{"config", "--cold"}, "Unknown option 'cold'."},
        {{"check", "--feed", "3d_asc.txt", "--kind", "3D", "--with", "pl5_asc.txt"},
         "--with compares P3 with P5; --kind 3D has nothing to compare with"},
        {{"check", "--feed", "pl3_asc.txt", "--kind", "P3", "--with", "./pl3_asc.txt"},
         "--with must name the P5 file, not the --feed file of P3 itself"},
        {{"check", "--feed", "-", "--kind", "P5", "--with", "-"},
         "--with must name the P3 file, not the --feed file of P5 itself"},
        {{"check", "--kind", "P5", "--periods", "30"}, "Unknown option 'periods'."},
        {{"import", "--kind", "3D", "--out", "x"}, "FILE is required"},
        {{"import", "3d_asc.txt", "pl3_asc.txt", "--kind", "3D", "--out", "x"}, "unexpected argument 'pl3_asc.txt'"},
        {{"import", "3d_asc.txt", "--kind", "3D"}, "--out is required"},
        {{"import", "3d_asc.txt", "--out", "x"}, "--kind is required"},
    };
    for (const RefusedArguments& c : cases)
        expect_refused(c);
}

// A --with file that the import takes for another kind than the other of P3 and P5 is a
// wrong argument, refused before the --feed file is read, whatever that holds.
TEST_F(CliArguments, AComparedFileOfAnotherKindIsRefusedWithTwo) {
    // ASSERT_TRUE needs a function that returns void, which this lambda is. The file is closed
    // when it returns, so the text is on disk before the command reads it.
    const auto write = [this](const char* name, const char* text) {
        QFile file(path(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // Three numbers a draw fit 3D and P3 alike, so the message for this file names both kinds, yet
    // it can still be told from P5.
    write("three_digits.csv", "期号,开奖日期,百位,十位,个位\n2024001,2024-01-01,3,7,0\n");
    // Serves as the --feed file in the second case. The complaint is still about --with, which
    // shows that --with is looked at first.
    write("not_a_feed.txt", "no draws here\n");
    // The kind is told from the content: 17 fields a line mean 3D and 10 mean P5.
    const RefusedArguments cases[] = {
        {{"check", "--feed", "pl5_asc.txt", "--kind", "P5", "--with", "3d_asc.txt"},
         "--with must name the P3 file, not 3d_asc.txt: 文件看起来是3D数据（每行17个字段），不是P3数据"},
        {{"check", "--feed", "not_a_feed.txt", "--kind", "P3", "--with", "3d_asc.txt"},
         "--with must name the P5 file, not 3d_asc.txt: 文件看起来是3D数据（每行17个字段），不是P5数据"},
        {{"check", "--feed", "pl5_asc.txt", "--kind", "P5", "--with", "pl5_asc.txt.copy"},
         "--with must name the P3 file, not pl5_asc.txt.copy: 文件看起来是P5数据（每行10个字段），不是P3数据"},
        {{"check", "--feed", "pl3_asc.txt", "--kind", "P3", "--with", "three_digits.csv"},
         "--with must name the P5 file, not three_digits.csv: 文件看起来是3D或P3数据（每期3个号码），不是P5数据"},
    };
    // The same draws under another name are not the --feed file itself, so it takes the look at
    // the content to refuse them. The cases hold only names, so the copy need not exist until the
    // loop runs.
    QFile::copy(path("pl5_asc.txt"), path("pl5_asc.txt.copy"));
    for (const RefusedArguments& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CliRun run = cli(c.arguments);
        EXPECT_EQ(run.exit_code, 2);
        // The whole of err is compared, so a second message, or one without the hint at --help,
        // fails as well.
        EXPECT_EQ(run.err_text(),
                  QStringLiteral("digit_compass_cli: %1\n用 --help 查看用法\n").arg(QString::fromUtf8(c.why)));
        // Nothing on out shows that the refusal came before any result was printed.
        EXPECT_EQ(run.out, "");
    }
}

// An output that names the draw file the command reads would replace the draws with it:
// refused before anything runs, the file as it was.
TEST_F(CliArguments, AnOutputOverTheDrawFileIsRefusedAndTheFileKept) {
    // Both lists name a draw file and a kind, so the output option added to them is the only
    // fault.
    const QStringList stats_3d{"stats", "--feed", "3d_asc.txt", "--kind", "3D"};
    const QStringList backtest_p5{"backtest", "--feed", "pl5_asc.txt", "--kind", "P5"};
    // Paths are compared as files, not as text: "./3d_asc.txt" is refused and reported as
    // 3d_asc.txt. The name that counts is the one finally written, so "3d_asc" becomes 3d_asc.txt
    // before it is compared. An acceptable --csv does not hide a bad --xlsx after it. For import,
    // --out is a directory, and "." is refused because the file written there would have the name
    // of the one being read.
    const RefusedArguments cases[] = {
        {stats_3d + QStringList{"--out", "3d_asc.txt"},
         "--out would write over the draw file that --feed reads: 3d_asc.txt"},
        {stats_3d + QStringList{"--txt", "./3d_asc.txt"},
         "--txt would write over the draw file that --feed reads: 3d_asc.txt"},
        {stats_3d + QStringList{"--csv", "r.csv", "--xlsx", "3d_asc.txt"},
         "--xlsx would write over the draw file that --feed reads: 3d_asc.txt"},
        // The recommendations get ".txt" added to a name without an extension.
        {stats_3d + QStringList{"--recommend", "3d_asc"},
         "--recommend would write over the draw file that --feed reads: 3d_asc.txt"},
        {stats_3d + QStringList{"--omission-csv", "3d_asc.txt"},
         "--omission-csv would write over the draw file that --feed reads: 3d_asc.txt"},
        {backtest_p5 + QStringList{"--chance-csv", "pl5_asc.txt"},
         "--chance-csv would write over the draw file that --feed reads: pl5_asc.txt"},
        // The money table, like the comparison, gets ".csv" added to a name without one.
        {backtest_p5 + QStringList{"--money-csv", "./pl5_asc.txt"},
         "--money-csv would write over the draw file that --feed reads: pl5_asc.txt"},
        {backtest_p5 + QStringList{"--out", "pl5_asc.txt"},
         "--out would write over the draw file that --feed reads: pl5_asc.txt"},
        {{"import", "3d_asc.txt", "--kind", "3D", "--out", "."},
         "--out would write over the file that import reads: 3d_asc.txt"},
    };
    // Both files are read before the first run and compared after each one, so a changed byte is
    // reported at the case that caused it.
    const QByteArray feed = test::file_bytes(path("3d_asc.txt"));
    const QByteArray p5_feed = test::file_bytes(path("pl5_asc.txt"));
    for (const RefusedArguments& c : cases) {
        expect_refused(c);
        EXPECT_EQ(test::file_bytes(path("3d_asc.txt")), feed);
        EXPECT_EQ(test::file_bytes(path("pl5_asc.txt")), p5_feed);
    }
}

// A kind is read whatever its case, for every subcommand that takes one.
TEST_F(CliArguments, KindsAreReadWhateverTheirCase) {
    const CliRun upper = cli({"stats", "--feed", "pl5_asc.txt", "--kind", "P5"});
    const CliRun lower = cli({"stats", "--feed", "pl5_asc.txt", "--kind", "p5"});
    // Stops here if the lower-case run failed, with its message shown, since the checks of its
    // text would only repeat that failure.
    ASSERT_EQ(lower.exit_code, 0) << lower.err.toStdString();
    // The heading shows P5 although p5 was typed, so the kind is printed in its own form and not
    // as given.
    EXPECT_TRUE(lower.out_text().startsWith(QStringLiteral("【P5数据统计结果】"))) << lower.out.left(80).toStdString();
    // Only the lengths of the two outputs are compared, not their bytes.
    EXPECT_EQ(lower.out.size(), upper.out.size());
    // A second subcommand and another kind, so that the rule is not tried on stats and P5 alone.
    const CliRun check = cli({"check", "--feed", "3d_asc.txt", "--kind", "3d"});
    EXPECT_EQ(check.exit_code, 0) << check.err.toStdString();
}

}  // namespace
}  // namespace dc
