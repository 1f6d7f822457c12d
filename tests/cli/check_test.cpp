// "check": exactly the listing "数据检查" shows for the same table, whatever it finds, and
// the comparison of P3 with P5 through --with.

#include "cli/cli_fixture.h"
#include "draws/check/data_check.h"
#include "draws/import/draw_import.h"
#include "support/qt_printers.h"

#include <QFile>
#include <algorithm>
#include <optional>

namespace dc {
namespace {

using test::CliRun;

// The feed without the lines of the given issues.
QByteArray without_issues(const QByteArray& feed, const QList<QByteArray>& issues) {
    // Splitting at line ends leaves an empty piece after the last one, and skipping it keeps a
    // blank line out of the result. An issue is matched as the whole text before the first space,
    // so "2026198" drops that draw alone.
    QByteArray kept;
    for (const QByteArray& line : feed.split('\n'))
        if (!line.isEmpty() && !issues.contains(line.left(line.indexOf(' '))))
            kept += line + '\n';
    return kept;
}

// The feed with the first digit of one issue's draw changed.
QByteArray with_first_digit_changed(const QByteArray& feed, const QByteArray& issue) {
    QList<QByteArray> lines = feed.split('\n');
    // The lines are edited in place through the reference. The empty piece after the last line end
    // splits into one empty field, so front() is valid there too, and joining puts the final line
    // end back.
    for (QByteArray& line : lines) {
        QList<QByteArray> fields = line.split(' ');
        if (fields.front() != issue)
            continue;
        // Adding one modulo 10 gives a different digit that is still a single digit: 4 becomes 5
        // and 9 becomes 0. The draw therefore stays well formed and differs in its first place,
        // which is among the three that P3 and P5 share.
        fields[first_digit_column] = QByteArray::number((fields[first_digit_column].toInt() + 1) % 10);
        line = fields.join(' ');
    }
    return lines.join('\n');
}

// Newest first, as CSV files saved from lottery sites are.
QByteArray newest_first(const QByteArray& feed) {
    // The final line end is trimmed before the reversal, because otherwise the empty piece behind
    // it would become the first line. It is added back at the end.
    QList<QByteArray> lines = feed.trimmed().split('\n');
    std::reverse(lines.begin(), lines.end());
    return lines.join('\n') + '\n';
}

// This returns void because ASSERT_TRUE leaves the function with a plain return. A failed open
// ends only this helper, and the calling test goes on with its failure recorded.
void write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// One history to check. Without a value in `with`, the run gets no --with and the expected listing
// is made without a second table.
struct CheckCase {
    const char* name;
    LotteryKind kind;
    QByteArray feed;
    std::optional<QByteArray> with;  // the other of P3 and P5
    const char* shown;               // a line the listing must hold
    bool from_standard_input = false;
};

using CliCheck = test::CliTest;

TEST_F(CliCheck, PrintsTheListingOfTheDialogAndExitsWithZero) {
    const QByteArray& p5 = test::demo_feed(LotteryKind::P5);
    const CheckCase cases[] = {
        {"a P5 history with a hole", LotteryKind::P5, without_issues(p5, {"2026198", "2026199", "2026200"}),
         std::nullopt, "  2026年缺少第198–200期（3期）\n"},
        {"P3 beside P5, one draw differing", LotteryKind::P3, test::demo_feed(LotteryKind::P3),
         with_first_digit_changed(p5, "2025100"), "与P5对照（仅供参考，不算问题）：两者共有"},
        {"P5 beside P3, every draw alike", LotteryKind::P5, p5, test::demo_feed(LotteryKind::P3),
         "P5前三位与P3的号码全部相同\n"},
        {"a clean 3D history newest first, from standard input", LotteryKind::D3,
         newest_first(test::demo_feed(LotteryKind::D3)), std::nullopt, "\n未发现问题\n", true},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        // With "-" the feed goes in through standard input. draws.txt is still written in that
        // case, but no argument names it.
        QStringList arguments{"check", "--kind", kind_text(c.kind), "--feed",
                              c.from_standard_input ? "-" : "draws.txt"};
        write_file(path("draws.txt"), c.feed);
        const DrawTable table = import_draws(c.feed, c.kind);
        std::optional<DrawTable> other;
        if (c.with) {
            write_file(path("other.txt"), *c.with);
            arguments << "--with"
                      << "other.txt";
            // The second file is read as the other kind of the pair, P5 beside P3 and P3 beside
            // P5, since the arguments name a kind only for --feed.
            other.emplace(import_draws(*c.with, c.kind == LotteryKind::P3 ? LotteryKind::P5 : LotteryKind::P3));
        }
        const CliRun run = cli(arguments, c.from_standard_input ? c.feed : QByteArray());
        // Problems found are a result and not a failure, so the history with the hole ends with 0
        // as the clean one does.
        EXPECT_EQ(run.exit_code, 0);
        EXPECT_EQ(run.err, "");
        // The expected text comes from the same check run in this process on the same bytes. That
        // proves the two agree but not that the listing says anything useful, so the next line
        // also looks for the sentence each case was built to cause.
        EXPECT_EQ(run.out_text(), data_check_text(check_draw_table(table, other ? &*other : nullptr)));
        EXPECT_TRUE(run.out_text().contains(QString::fromUtf8(c.shown))) << run.out.left(400).toStdString();
    }
}

// The listing written out whole, for a small P3 history beside P5.
TEST_F(CliCheck, PrintsTheListingOfASmallHistory) {
    // Issue 26002 is absent from both files, which gives the one gap. In 26001 the third digit is
    // 8 here and 7 in the P5 file, hence 948 against 947, while 26003 starts with 1 2 3 in both
    // and is not listed.
    write_file(path("p3.txt"),
               "26001 2026-01-01 9 4 8 0 0 0 0 0 0 0\n"
               "26003 2026-01-03 1 2 3 0 0 0 0 0 0 0\n");
    write_file(path("p5.txt"),
               "26001 2026-01-01 9 4 7 1 2 0 0 0\n"
               "26003 2026-01-03 1 2 3 4 5 0 0 0\n");
    const CliRun run = cli({"check", "--kind", "P3", "--feed", "p3.txt", "--with", "p5.txt"});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out_text(),
              "共2条记录\n"
              "最早一期：26001期，2026-01-01\n"
              "最新一期：26003期，2026-01-03\n"
              "\n"
              "发现1处问题\n"
              "\n"
              "期号缺失：1处，共1期\n"
              "  2026年缺少第2期\n"
              "\n"
              "与P5对照（仅供参考，不算问题）：两者共有2期，其中1期P3的号码与P5前三位不同\n"
              "  按年份：2026年1期\n"
              "  26001期：P3为948，P5前三位为947\n");
}

}  // namespace
}  // namespace dc
