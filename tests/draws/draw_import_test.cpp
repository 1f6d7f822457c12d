/*
 * Checks that import_draws turns a feed, a CSV or another text table of draws into the right
 * DrawTable, or throws a CompassError with the right reason. The table text_cases() drives two
 * tests: one compares each result with its expected draws or refusal, the other writes each
 * accepted table out with feed_text and imports it again. Further tests hold the import against
 * parse_feed_bytes on a demo feed and against the same draws written as CSV. The last ones go
 * through import_draw_file with files in a temporary directory, for what bytes in memory cannot
 * show: a missing file, the size limit and a misleading name.
 */
#include "draws/import/draw_import.h"
#include "common/compass_error.h"
#include "common/limited_read.h"
#include "demo_feed.h"
#include "draws/draw_download.h"
#include "import_fixture.h"
#include "support/qt_printers.h"
#include "support/sample_feed.h"

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dc {
namespace {

using test::draws_of;
using test::feed_line;

// The headers in GB18030, as Chinese Windows and Excel write them; spelled out here since
// Qt for Windows, built without ICU, has no GB18030 encoder.
const QByteArray gb18030_full_header =
    "\xC6\xDA\xBA\xC5,\xBF\xAA\xBD\xB1\xC8\xD5\xC6\xDA,\xBF\xAA\xBD\xB1\xBA\xC5\xC2\xEB";  // 期号,开奖日期,开奖号码
// Has no date column, so a draw read under it has an empty date.
const QByteArray gb18030_short_header = "\xC6\xDA\xBA\xC5,\xBF\xAA\xBD\xB1\xBA\xC5\xC2\xEB";  // 期号,开奖号码

// The mark goes in front of the text as the bytes FF FE. encode() returns a proxy tied to the
// encoder, and the QByteArray return type turns it into bytes while the encoder still lives;
// returning auto would leave it dangling.
QByteArray utf16_with_mark(const QString& text) {
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return encoder.encode(text);
}

// Writes the draws in the order given, each line ended by a line feed, the last one too. An empty
// digit list leaves the choice of digits to feed_line, which will do where only the number of
// fields matters.
QByteArray feed_of(LotteryKind kind, const std::vector<std::pair<std::int64_t, QStringList>>& draws) {
    QString feed;
    for (const auto& [issue, digits] : draws)
        feed += feed_line(kind, issue, digits) + u'\n';
    return feed.toUtf8();
}

// One file and what must come of it: either draws or a refusal, never both. The kind is the one
// asked for, which may differ from the kind the bytes hold.
struct ImportCase {
    const char* name;
    LotteryKind kind;
    QByteArray bytes;
    QStringList draws;  // as draws_of() gives them; empty when the file must be refused
    QString refusal = {};
};

// Shared by inputs with nothing to read, such as an empty file, and by those with rows but no
// usable draw, such as a lone 9481 for 3D.
const QString no_draws = QStringLiteral("文件中没有可用的开奖记录");

// Each expected draw reads issue|date|digits, newest first whatever the file's order. A date the
// file lacks leaves two bars together and a missing digit is "-", so 9,,8,1,2 without a date gives
// 2026001||9 - 8 1 2. A date that is not rewritten keeps its text, less any time: 2026-13-01
// stays, and 02/01/2026 21:15 becomes 02/01/2026.
std::vector<ImportCase> text_cases() {
    const auto d3 = LotteryKind::D3;
    const auto p3 = LotteryKind::P3;
    const auto p5 = LotteryKind::P5;
    // Neighbouring cases often differ in one point, so keep them together. A cell of 9481 beside a
    // good 948 gives a row of missing digits, but alone it gets the file refused. The tabbed P5
    // row holds 1 + 1 + 3 + 5 = 10 words, just as many as a P5 feed line, and must still be read
    // by its columns.
    std::vector<ImportCase> cases{
        {"GB18030 CSV with a Chinese header",
         d3,
         gb18030_full_header + "\r\n2026001,2026-01-01,\"9,4,8\"\r\n2026002,2026-01-02,\"1,2,3\"\r\n",
         {"2026002|2026-01-02|1 2 3", "2026001|2026-01-01|9 4 8"}},
        {"UTF-8 CSV with a byte order mark, a digit a column",
         p3,
         "\xEF\xBB\xBF期号,日期,百位,十位,个位\n2026001,2026/1/1,9,4,8\n",
         {"2026001|2026-01-01|9 4 8"}},
        {"CSV without a header",
         d3,
         "2026001,2026-01-01,9,4,8\n2026002,2026-01-02,1,2,3\n",
         {"2026002|2026-01-02|1 2 3", "2026001|2026-01-01|9 4 8"}},
        {"CSV without a header, the date last and compact", p3, "2026001,948,20260101\n", {"2026001|2026-01-01|9 4 8"}},
        {"dates written in other ways",
         d3,
         "期号,开奖日期,开奖号码\n2026004,2026年1月4日,123\n2026003,2026.1.3(周六),123\n2026002,02/01/2026 21:15,123\n"
         "2026001,2026-13-01,123\n",
         {"2026004|2026-01-04|1 2 3", "2026003|2026-01-03|1 2 3", "2026002|02/01/2026|1 2 3",
          "2026001|2026-13-01|1 2 3"}},
        {"semicolons", d3, "期号;开奖日期;开奖号码\n2026001;2026-01-01;9,4,8\n", {"2026001|2026-01-01|9 4 8"}},
        {"tabs, the draw in one cell, as many words as a P5 feed line",
         p5,
         "期号\t开奖日期\t试机号\t开奖号码\n2026001\t2026-01-01\t1 2 3\t9 4 8 1 2\n",
         {"2026001|2026-01-01|9 4 8 1 2"}},
        {"Excel's Unicode text: UTF-16 with tabs",
         p3,
         utf16_with_mark("期号\t开奖号码\r\n2026001\t948\r\n"),
         {"2026001||9 4 8"}},
        {"five digits under 万位 to 个位",
         p5,
         "期号,万位,千位,百位,十位,个位\n2026001,1,2,3,4,5\n",
         {"2026001||1 2 3 4 5"}},
        {"five digits under 百位 to 第五位 in another order",
         p5,
         "期号,第五位,第四位,个位,十位,百位\n2026001,5,4,3,2,1\n",
         {"2026001||1 2 3 4 5"}},
        {"the feed's own column names",
         p5,
         "开奖期号,开奖日期,开奖号百位,开奖号十位,开奖号个位,开奖号第四位,开奖号第五位\n2026001,2026-01-01,1,2,3,4,5\n",
         {"2026001|2026-01-01|1 2 3 4 5"}},
        {"rows in any order, a time after the date",
         d3,
         "期号,开奖日期,开奖号码\n2026002,2026-01-02 21:15:00,123\n2026003,2026-01-03 21:15,456\n"
         "2026001,2026-01-01 21:15:00,948\n",
         {"2026003|2026-01-03|4 5 6", "2026002|2026-01-02|1 2 3", "2026001|2026-01-01|9 4 8"}},
        {"a title above the header, issues as 第…期",
         d3,
         "福彩3D历史开奖\n期号,开奖号码\n第2026001期,948\n",
         {"2026001||9 4 8"}},
        {"a 开奖号码 heading over one column a digit, then 试机号",
         d3,
         "期号,开奖号码,,,试机号,,\n2026001,9,4,8,1,2,3\n",
         {"2026001||9 4 8"}},
        {"white space between the fields", d3, "2026001 2026-01-01 9 4 8\n", {"2026001|2026-01-01|9 4 8"}},
        {"a missing digit stays missing",
         p5,
         "期号,开奖号码\n2026001,\"9,,8,1,2\"\n2026002,\"1 2 3 4 5\"\n2026003,\n",
         {"2026003||- - - - -", "2026002||1 2 3 4 5", "2026001||9 - 8 1 2"}},
        {"an empty digit cell stays missing", d3, "期号,百位,十位,个位\n2026001,9,,8\n", {"2026001||9 - 8"}},
        {"an identical row kept once",
         d3,
         "2026001,2026-01-01,9,4,8\n2026001,2026-01-01,9,4,8\n2026002,2026-01-02,1,2,3\n",
         {"2026002|2026-01-02|1 2 3", "2026001|2026-01-01|9 4 8"}},
        {"an issue repeated with its draw on another date: the first row, of 2026-01-01, is kept",
         d3,
         "2026001,2026-01-01,9,4,8\n2026002,2026-01-02,1,2,3\n2026001,2026-01-05,9,4,8\n",
         {"2026002|2026-01-02|1 2 3", "2026001|2026-01-01|9 4 8"}},
        {"a feed's issue repeated with its draw on another date: the first line, of 2026-01-05, is kept",
         p3,
         feed_line(p3, "2026001", {"9", "4", "8"}).replace("2024-01-01", "2026-01-05").toUtf8() + "\n" +
             feed_line(p3, 2026001, {"9", "4", "8"}).toUtf8() + "\n",
         {"2026001|2026-01-05|9 4 8"}},
        {"four digits in a 3D draw's cell are no draw",
         d3,
         "期号,开奖号码\n2026001,9481\n2026002,948\n",
         {"2026002||9 4 8", "2026001||- - -"}},
        {"four digits in every 3D draw's cell", d3, "期号,开奖号码\n2026001,9481\n", {}, no_draws},
        {"an empty column beside 开奖号码, then 试机号",
         d3,
         "期号,开奖号码,,试机号\n2026001,948,,123\n2026002,\"1,2,3\",,\"4,5,6\"\n",
         {"2026002||1 2 3", "2026001||9 4 8"}},
        {"a 开奖号码 heading over one column a digit, then two of 试机号",
         p3,
         "期号,开奖号码,,,试机号,\n2026001,9,4,8,1,2\n",
         {"2026001||9 4 8"}},
        {"one issue with two draws",
         d3,
         "2026001,2026-01-01,9,4,8\n2026001,2026-01-01,9,4,7\n",
         {},
         "期号2026001出现两次且号码不同"},
        {"five digits a draw for 3D",
         d3,
         "期号,开奖号码\n2026001,94812\n2026002,12345\n",
         {},
         "文件看起来是P5数据（每期5个号码），不是3D数据"},
        {"five digit columns for P3",
         p3,
         "2026001,2026-01-01,9,4,8,1,2\n",
         {},
         "文件看起来是P5数据（每期5个号码），不是P3数据"},
        {"three digits a draw for P5",
         p5,
         "期号,开奖号码\n2026001,9 4 8\n",
         {},
         "文件看起来是3D或P3数据（每期3个号码），不是P5数据"},
        {"three digit columns for P5",
         p5,
         "期号,百位,十位,个位\n2026001,9,4,8\n",
         {},
         "文件看起来是3D或P3数据（每期3个号码），不是P5数据"},
        {"a P5 feed for 3D",
         d3,
         feed_of(p5, {{2026001, {}}, {2026002, {}}}),
         {},
         "文件看起来是P5数据（每行10个字段），不是3D数据"},
        {"a 3D feed for P5",
         p5,
         feed_of(d3, {{2026001, {}}, {2026002, {}}}),
         {},
         "文件看起来是3D数据（每行17个字段），不是P5数据"},
        {"a P3 feed for P5", p5, feed_of(p3, {{2026001, {}}}), {}, "文件看起来是P3数据（每行12个字段），不是P5数据"},
        {"a feed with a byte order mark",
         p3,
         "\xEF\xBB\xBF" + feed_of(p3, {{2026001, {"9", "4", "8"}}}),
         {"2026001|2024-01-01|9 4 8"}},
        {"a feed's repeated line kept once",
         p3,
         feed_of(p3, {{2026001, {"9", "4", "8"}}, {2026001, {"9", "4", "8"}}}),
         {"2026001|2024-01-01|9 4 8"}},
        {"a feed's issue with two draws",
         p3,
         feed_of(p3, {{2026001, {"9", "4", "8"}}, {2026001, {"9", "4", "7"}}}),
         {},
         "期号2026001出现两次且号码不同"},
        {"an empty file", d3, "", {}, no_draws},
        {"a header alone", d3, "期号,开奖日期,开奖号码\n", {}, no_draws},
        {"issues and dates but no digits", d3, "期号,开奖日期\n2026001,2026-01-01\n", {}, no_draws},
        {"words", d3, "hello, world\nfoo;bar\n", {}, no_draws},
        {"an HTML page", p5, "<!DOCTYPE html>\n<html><body>2026001</body></html>\n", {}, no_draws},
    };
    // Filled byte by byte because the first byte is zero, and a QByteArray made from a plain char
    // pointer would end there.
    QByteArray binary;
    // 7919 leaves 239 modulo 256, an odd number, so 256 steps in a row reach every byte value once
    // and the 1024 bytes hold each value four times. They start 0, 239, 222, 205, and so include
    // line feeds, quotes and digits as well as bytes outside ASCII.
    for (int i = 0; i < 1024; ++i)
        binary.append(static_cast<char>((i * 7919) % 256));
    // Added after the list because the bytes come from a loop; the same goes for the spellings
    // below.
    cases.push_back({"binary bytes", d3, binary, {}, no_draws});
    // All are the draw 9 4 8. The loop puts each in double quotes, so that the commas of 9,4,8
    // stay inside one cell instead of splitting it into three.
    const char* spellings[] = {"9,4,8", "9 4 8", "948", "9-4-8", "['9', '4', '8']", "9、4、8"};
    for (const char* spelling : spellings)
        cases.push_back({"a draw spelled in one cell",
                         d3,
                         QByteArray("期号,开奖号码\n2026001,\"") + spelling + "\"\n",
                         {"2026001||9 4 8"}});
    return cases;
}

// ADD_FAILURE and EXPECT_EQ record a failure without leaving the loop, so one bad case does not
// hide those after it.
TEST(DrawImportTest, ReadsOrRefusesEachTextFile) {
    for (const ImportCase& c : text_cases()) {
        SCOPED_TRACE(c.name);
        // An empty list of draws is what marks a case as one to be refused, so a case that expects
        // draws must list at least one.
        if (c.draws.isEmpty()) {
            try {
                // Reaching the next line means nothing was thrown; the table is kept so that the
                // failure can show which draws were read.
                const DrawTable table = import_draws(c.bytes, c.kind);
                ADD_FAILURE() << "imported " << draws_of(table).join(u'\n').toStdString();
            } catch (const CompassError& error) {
                EXPECT_EQ(error.description(), c.refusal);
            }
            continue;
        }
        // Caught here so that an unexpected refusal is reported with its reason and the next case
        // still runs. Any other exception type ends the test.
        try {
            const DrawTable table = import_draws(c.bytes, c.kind);
            EXPECT_EQ(table.kind(), c.kind);
            EXPECT_EQ(draws_of(table), c.draws);
        } catch (const CompassError& error) {
            ADD_FAILURE() << "refused: " << error.description().toStdString();
        }
    }
}

// The file has two columns, yet its row must be as wide as a 3D feed line, with empty text where
// the file had nothing to give.
TEST(DrawImportTest, ColumnsTheFileLacksAreEmpty) {
    const DrawTable table = import_draws("期号,开奖号码\n2026001,948\n", LotteryKind::D3);
    const DrawRow& row = table.row(0);
    // Must hold before the fields are read by index below.
    ASSERT_EQ(row.field_count(), field_count(LotteryKind::D3));
    EXPECT_EQ(row.field(1), u"");
    // Starts after the three digits of a 3D draw and runs to the end of the row.
    for (int column = first_digit_column + 3; column < row.field_count(); ++column)
        EXPECT_EQ(row.field(column), u"") << column;
}

// Sends the same bytes down both routes, the import that has to find out what it was given and the
// parser for downloads, and expects one result.
TEST(DrawImportTest, FeedGivesTheDownloadsTable) {
    for (LotteryKind kind : all_lottery_kinds) {
        SCOPED_TRACE(kind_text(kind).toStdString());
        // make_feed throws std::invalid_argument for a kind it does not know, so kind_text has to
        // give exactly its spellings 3D, P3 and P5.
        const QByteArray feed = QByteArray::fromStdString(demo::make_feed(kind_text(kind).toStdString()));
        const DrawTable imported = import_draws(feed, kind);
        const DrawTable downloaded = parse_feed_bytes(feed, kind);
        test::expect_same_draws(imported, downloaded);
        // Compares every column of the newest draw as text, including those after the digits.
        for (int column = 0; column < field_count(kind); ++column)
            EXPECT_EQ(imported.row(0).field(column), downloaded.row(0).field(column)) << column;
    }
}

// The same draws as a feed and as CSV texts, with a missing digit and a digit written
// as a decimal number among them.
struct SameDraws {
    LotteryKind kind;
    QByteArray feed;
    // Each text must give the feed's table on its own; they differ in column layout, separator or
    // row order.
    std::vector<QByteArray> csv_texts;
};

// The CSV rows carry 2024-01-01 because that is the date feed_line writes. A missing digit appears
// as an empty cell, as nothing between two commas in a quoted cell, and as a hyphen between tabs.
// The first P5 text also lists the newer draw first.
std::vector<SameDraws> same_draws() {
    const auto p5 = LotteryKind::P5;
    const auto d3 = LotteryKind::D3;
    return {
        {p5,
         feed_of(p5, {{2026001, {"9", "4", "8", "1", "2"}}, {2026002, {"1", "-", "3", "-", "5"}}}),
         {"期号,开奖日期,百位,十位,个位,第四位,第五位\n2026002,2024-01-01,1,,3,,5\n2026001,2024-01-01,9,4,8,1,2\n",
          "期号,开奖日期,开奖号码\n2026001,2024-01-01,9 4 8 1 2\n2026002,2024-01-01,\"1,,3,,5\"\n",
          "2026001\t2024-01-01\t9\t4\t8\t1\t2\n2026002\t2024-01-01\t1\t-\t3\t-\t5\n"}},
        {d3,
         feed_of(d3, {{2026001, {"9", "4.0", "8"}}, {2026002, {"1", "2", "3"}}}),
         {"开奖期号,开奖日期,百位,十位,个位\n2026001,2024-01-01,9,4.0,8\n2026002,2024-01-01,1,2,3\n"}},
    };
}

TEST(DrawImportTest, CsvGivesTheFeedsTable) {
    for (const SameDraws& draws : same_draws()) {
        // Imported once as the yardstick for every CSV text of these draws.
        const DrawTable feed = import_draws(draws.feed, draws.kind);
        for (const QByteArray& csv : draws.csv_texts) {
            // The texts have no names, so a failure shows the whole CSV.
            SCOPED_TRACE(csv.toStdString());
            test::expect_same_draws(import_draws(csv, draws.kind), feed);
        }
    }
}

// Takes each accepted case through import, feed_text and import again. Refused cases have no table
// to write and are passed over.
TEST(DrawImportTest, FeedTextImportsAsTheSameTable) {
    for (const ImportCase& c : text_cases()) {
        if (c.draws.isEmpty())
            continue;
        SCOPED_TRACE(c.name);
        const DrawTable table = import_draws(c.bytes, c.kind);
        const QString text = feed_text(table);
        // Row 0 decides for the whole table whether dates are compared, so a case must have dates
        // in all its rows or in none. Without dates 2026001||9 4 8 comes back as 2026001|-|9 4 8,
        // and the expected text is changed to match.
        const DrawTable again = import_draws(text.toUtf8(), c.kind);
        // A date the file lacks is written as the feed's "-".
        if (!table.row(0).field(1).isEmpty())
            test::expect_same_draws(again, table);
        else
            EXPECT_EQ(draws_of(again), draws_of(table).replaceInStrings("||", "|-|"));
    }
}

// Oldest first whatever the file's order, as a download's feed is; the date a file
// lacks and the columns no file has are the feed's "-".
TEST(DrawImportTest, FeedTextRunsOldestFirst) {
    const DrawTable table = import_draws(
        "期号,开奖日期,开奖号码\n2026003,,5 5 5 5 5\n2026001,2026-01-01,9 4 8 1 2\n"
        "2026002,2026-01-02,\"1,,3,4,5\"\n",
        LotteryKind::P5);
    // A P5 line has ten fields: issue, date, five digits and three more, which this file lacks.
    // The rows came in as 003, 001, 002, and the gap in 1,,3,4,5 stays in its place as 1 - 3 4 5.
    EXPECT_EQ(feed_text(table),
              "2026001 2026-01-01 9 4 8 1 2 - - -\n"
              "2026002 2026-01-02 1 - 3 4 5 - - -\n"
              "2026003 - 5 5 5 5 5 - - -\n");
}

// A file that is GB18030 only after its first kilobytes is still told by its whole text.
TEST(DrawImportTest, Gb18030LateInTheFileIsDecodedToTheEnd) {
    // These 300 lines are plain ASCII, which reads the same in UTF-8 and in GB18030, so they give
    // no hint of the encoding.
    QByteArray file;
    for (int sequence = 1; sequence <= 300; ++sequence)
        file += QByteArray::number(2025000 + sequence) + ",2025-01-01,\"1,2,3\"\n";
    // Keeps the premise true: at 27 bytes a line there are 8100 bytes before the first one outside
    // ASCII. With far fewer lines the test would pass without proving anything.
    ASSERT_GT(file.size(), 4096);
    // The literal is cut after the Chinese bytes because a hex escape takes in every hex digit
    // that follows: \xEA and 10 written together would be one escape.
    file +=
        "2025301,2025\xC4\xEA"
        "10\xD4\xC2"
        "28\xC8\xD5,\"9,4,8\"\n";  // 2025年10月28日
    const QStringList draws = draws_of(import_draws(file, LotteryKind::D3));
    // 300 ASCII lines and the GB18030 one. Being an ASSERT, it also stops the test before front()
    // and back() if the list came back empty.
    ASSERT_EQ(draws.size(), 301);
    EXPECT_EQ(draws.front(), "2025301|2025-10-28|9 4 8");
    EXPECT_EQ(draws.back(), "2025001|2025-01-01|1 2 3");
}

TEST(DrawImportTest, FileThatCannotBeReadIsNamedWithTheReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Never created, and the directory is new, so the path cannot exist.
    const QString missing = dir.filePath(QStringLiteral("missing.csv"));
    try {
        import_draw_file(missing, LotteryKind::D3);
        ADD_FAILURE() << "a missing file was imported";
    } catch (const CompassError& error) {
        // The thrown description already holds the path and the reason; import_failed_message only
        // puts the line naming the kind above it.
        EXPECT_EQ(import_failed_message(LotteryKind::D3, error.description()),
                  QStringLiteral("导入3D数据失败：\n无法读取“%1”：文件不存在").arg(missing));
    }
}

TEST(DrawImportTest, FileOverTheLimitIsRefusedUnread) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile big(dir.filePath(QStringLiteral("big.csv")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(max_input_bytes + 1));  // sparse: no disk space taken
    big.close();
    try {
        import_draw_file(big.fileName(), LotteryKind::P5);
        ADD_FAILURE() << "a file over the limit was imported";
    } catch (const CompassError& error) {
        // The reason stands alone here, without the path that a file that cannot be opened is
        // reported with.
        EXPECT_EQ(error.description(), input_too_large_reason());
    }
}

// 64 MiB is the most a file may hold: a file of exactly that is read to its last draw.
// The file is sparse (zero bytes, no disk space) up to that draw.
TEST(DrawImportTest, FileOfExactlyTheLimitIsRead) {
    // Written out instead of taken from max_input_bytes, so that changing that constant fails here
    // and not only in what users see.
    constexpr qint64 limit = 64LL * 1024 * 1024;
    EXPECT_EQ(max_input_bytes, limit);
    // The leading line feed ends the long run of zero bytes, which puts the draw on a line of its
    // own.
    const QByteArray last_line = "\n2026001,2026-01-01,948\n";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("limit.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(limit - last_line.size()));
    // resize() does not move the write position. Without the seek the 24 bytes would land at the
    // start, and the file would still be 24 bytes short of the limit.
    ASSERT_TRUE(file.seek(limit - last_line.size()));
    ASSERT_EQ(file.write(last_line), last_line.size());
    // Closing flushes the buffered bytes, so the size checked next is the one on disk.
    file.close();
    ASSERT_EQ(QFileInfo(file).size(), limit);
    EXPECT_EQ(draws_of(import_draw_file(file.fileName(), LotteryKind::D3)), QStringList{"2026001|2026-01-01|9 4 8"});

    // Append adds to the end and keeps the contents, so one more byte makes the same file 67108865
    // bytes long, the smallest size that is refused.
    ASSERT_TRUE(file.open(QIODevice::Append));
    ASSERT_EQ(file.write("\n"), 1);
    file.close();
    try {
        import_draw_file(file.fileName(), LotteryKind::D3);
        ADD_FAILURE() << "a file one byte over the limit was imported";
    } catch (const CompassError& error) {
        // Spelled out in full because the message names the limit and has to change along with it.
        EXPECT_EQ(error.description(), "文件大于64 MiB，没有读取");
    }
}

TEST(DrawImportTest, FileIsImportedByItsContent) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("draws.xlsx")));  // a CSV, whatever its name says
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // GB18030 text under a spreadsheet's name: neither the suffix nor the encoding may keep the
    // draw from being read.
    file.write(gb18030_short_header + "\n2026001,948\n");
    file.close();
    EXPECT_EQ(draws_of(import_draw_file(file.fileName(), LotteryKind::P3)), QStringList{"2026001||9 4 8"});
}

}  // namespace
}  // namespace dc
