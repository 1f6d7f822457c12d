// "import": the file read as "导入数据" reads it, written in the feed format where a
// download is kept, and read back by --feed to the same statistics; a refused file
// leaves nothing behind.

#include "cli/cli_fixture.h"
#include "common/compass_error.h"
#include "draws/import/draw_import.h"
#include "support/qt_printers.h"
#include "support/text_line_ends.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace dc {
namespace {

using test::CliRun;

// A report without its second line, the time it was made.
QString without_time(const QString& report) {
    // Two runs may fall in different seconds, so the time line has to go before reports are
    // compared. A text of a single line is left whole.
    QStringList lines = report.split(u'\n');
    if (lines.size() > 1)
        lines.removeAt(1);
    return lines.join(u'\n');
}

QByteArray newest_first(const QByteArray& feed) {
    // Trimming first keeps the empty piece behind the last line end from becoming the first line.
    QList<QByteArray> lines = feed.trimmed().split('\n');
    std::reverse(lines.begin(), lines.end());
    return lines.join('\n') + '\n';
}

// One file to import. `directory` is the value of --out, relative to the working directory, and
// need not exist beforehand.
struct ImportCase {
    const char* name;
    LotteryKind kind;
    QByteArray bytes;
    bool from_standard_input;
    const char* directory;
};

using CliImport = test::CliTest;

TEST_F(CliImport, WritesTheFeedThatStatsReadsAsTheOriginal) {
    const ImportCase cases[] = {
        {"3D from a file into a new directory tree", LotteryKind::D3, test::demo_feed(LotteryKind::D3), false,
         "导入/今天"},
        {"P3 newest first", LotteryKind::P3, newest_first(test::demo_feed(LotteryKind::P3)), false, "imported"},
        {"P5 from standard input", LotteryKind::P5, test::demo_feed(LotteryKind::P5), true, "imported"},
    };
    for (const ImportCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening with WriteOnly empties the file, so each round replaces the source of the round
        // before. It is written for the standard input case as well, because the statistics
        // further down read it.
        QFile source(path("source.txt"));
        ASSERT_TRUE(source.open(QIODevice::WriteOnly));
        source.write(c.bytes);
        // QFile buffers its writes, so without closing here the program could read a file that is
        // still short.
        source.close();
        const QString directory = QString::fromUtf8(c.directory);
        // feed_path() brings its own leading slash, so plain joining gives "imported/pl3_asc.txt".
        // The same relative name is expected in the message and later handed to --feed.
        const QString written = directory + feed_path(c.kind);
        const CliRun run =
            cli({"import", c.from_standard_input ? "-" : "source.txt", "--kind", kind_text(c.kind), "--out", directory},
                c.from_standard_input ? c.bytes : QByteArray());
        // With no file written, the comparisons below would only repeat the failure, so the test
        // stops here.
        ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
        EXPECT_EQ(run.err, "");
        const DrawTable table = import_draws(c.bytes, c.kind);
        EXPECT_EQ(
            run.out_text(),
            QStringLiteral("已将 %1 条%2数据记录写入 %3\n").arg(table.row_count()).arg(kind_text(c.kind), written));
        // The expected bytes are the table written as feed text, not the source bytes. That is
        // what lets a source given newest first pass.
        EXPECT_EQ(test::file_bytes(path(written)), test::with_platform_line_ends(feed_text(table).toUtf8()));

        // The round trip is judged by its effect: the source and the written file must lead to the
        // same report with details, table and trend. For P3 this also shows that the order of the
        // source lines makes no difference.
        const QStringList stats{"stats", "--kind", kind_text(c.kind), "--details", "--table", "--trend"};
        const CliRun original = cli(stats + QStringList{"--feed", "source.txt"});
        const CliRun reread = cli(stats + QStringList{"--feed", written});
        ASSERT_EQ(reread.exit_code, 0) << reread.err.toStdString();
        EXPECT_EQ(without_time(reread.out_text()), without_time(original.out_text()));
    }
}

// A CSV newest first, a date missing: the file written is the feed, oldest first.
TEST_F(CliImport, WritesTheFeedOldestFirst) {
    // The newer draw comes first and its date field is empty. In the written feed it moves to the
    // second line and its date becomes "-", as do the seven columns after the digits, for which
    // the CSV has no values.
    QFile source(path("draws.csv"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write("期号,开奖日期,开奖号码\n2026002,,1 2 3\n2026001,2026-01-01,9 4 8\n");
    source.close();
    const CliRun run = cli({"import", "draws.csv", "--kind", "P3", "--out", "imported"});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_EQ(run.out_text(), "已将 2 条P3数据记录写入 imported/pl3_asc.txt\n");
    EXPECT_EQ(test::file_bytes(path("imported/pl3_asc.txt")),
              test::with_platform_line_ends("2026001 2026-01-01 9 4 8 - - - - - - -\n"
                                            "2026002 - 1 2 3 - - - - - - -\n"));
}

TEST_F(CliImport, ARefusedFileCreatesNoDirectory) {
    // The P5 feed is a readable file of the wrong kind, so the refusal comes from its contents and
    // not from opening it.
    const CliRun run = cli({"import", "pl5_asc.txt", "--kind", "3D", "--out", "imported"});
    EXPECT_EQ(run.exit_code, 1);
    // The reason is taken from the same import run in this process. If that import threw nothing,
    // the string would stay empty and the assertion after it would stop the test, so the message
    // is never compared with an empty reason.
    QString reason;
    try {
        import_draw_file(feed_file(LotteryKind::P5), LotteryKind::D3);
    } catch (const CompassError& error) {
        reason = error.description();
    }
    ASSERT_FALSE(reason.isEmpty());
    EXPECT_EQ(run.err_text(), import_failed_message(LotteryKind::D3, reason) + u'\n');
    EXPECT_EQ(run.out, "");
    // --out names a directory that did not exist before, so finding it now would mean it was made
    // before the file had been accepted.
    EXPECT_FALSE(QDir(path("imported")).exists());
}

}  // namespace
}  // namespace dc
