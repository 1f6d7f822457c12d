/*
 * Checks how parse_feed turns the text of a feed into a DrawTable: which lines count as draws, how
 * issues and digits are read, and in what order the rows come out. The table feed_cases() pairs
 * each text with the issues expected from it and, where cells matter, a check to run on the parsed
 * table. One test walks that table, taking an empty list of issues to mean that the feed must be
 * refused. The other follows every column of each kind from the line to its named cell.
 */
#include "draws/feed_parser.h"
#include "common/compass_error.h"
#include "support/draw_fixture.h"
#include "support/qt_printers.h"
#include "support/sample_feed.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace dc {
namespace {

using test::feed_line;
using ::testing::ElementsAreArray;

// Takes a number, so issues that need odd spelling, such as +2024001 or 2024001.0, go to feed_line
// as text instead.
QString d3(std::int64_t issue, const QStringList& digits = {}) {
    return feed_line(LotteryKind::D3, issue, digits);
}

// The last of 3D's seventeen fields, as feed_line fills it.
const QString d3_last_field = QStringLiteral("198");

// Keeps the table's own order and any repeats, so a comparison with it covers sorting and
// duplicates as well.
std::vector<std::int64_t> issues_of(const DrawTable& table) {
    std::vector<std::int64_t> issues;
    for (const DrawRow& row : table.rows())
        issues.push_back(row.issue());
    return issues;
}

struct FeedCase {
    const char* name;
    LotteryKind kind;
    QString body;
    // The issues of the parsed rows, newest first; empty when the feed must be refused.
    std::vector<std::int64_t> issues;
    // Optional; left empty where the issues alone settle the case.
    std::function<void(const DrawTable&)> check = {};
};

// 9223372036854775807, the largest issue that can be held. The line with an issue one higher must
// be skipped, not wrapped round or cut down to this value.
const std::int64_t int64_max = std::numeric_limits<std::int64_t>::max();

std::vector<FeedCase> feed_cases() {
    // Has at least as many fields as a 3D draw, so counting fields is not enough to tell it from
    // one.
    const QString header = column_names(LotteryKind::D3).join(u' ');
    // Order follows the draw an issue names, not its size as a number: 26001 is the first draw of
    // 2026 and comes before 2025359, although it is the smaller number.
    return {
        {"html page",
         LotteryKind::D3,
         "<!DOCTYPE html>\n<html><head><title>404</title></head>\n<body>2024001</body>\n</html>\n",
         {}},
        {"empty body", LotteryKind::D3, "", {}},
        {"white space only", LotteryKind::D3, " \n\t\r\n\u3000\n", {}},
        {"header line only", LotteryKind::D3, header + "\n", {}},
        {"header line skipped", LotteryKind::D3, header + "\n" + d3(2024001) + "\n", {2024001}},
        {"line with a field too few skipped",
         LotteryKind::D3,
         d3(2024001).section(u' ', 0, 15) + "\n" + d3(2024002) + "\n",
         {2024002}},
        {"extra fields dropped",
         LotteryKind::D3,
         d3(2024001) + " extra 19th\n",
         {2024001},
         [](const DrawTable& table) {
             // The line has 19 fields. The two extra ones are cut off the end, so the seventeenth
             // is still the last cell.
             EXPECT_EQ(table.row(0).field_count(), 17);
             EXPECT_EQ(test::cell_text(table, 0, u"组六金额"), d3_last_field);
         }},
        {"indented line and CR LF",
         LotteryKind::D3,
         "   " + d3(2024001) + "\r\n\t" + d3(2024002) + "\r\n",
         {2024002, 2024001},
         [](const DrawTable& table) {
             EXPECT_EQ(test::cell_text(table, 0, u"开奖期号"), "2024002");
             // The carriage return before the line feed must not stick to the last field.
             EXPECT_EQ(test::cell_text(table, 0, u"组六金额"), d3_last_field);
             EXPECT_EQ(test::cell_text(table, 1, u"组六金额"), d3_last_field);
         }},
        {"indented html tag skipped", LotteryKind::D3, "  <p>" + d3(2024001) + "\n" + d3(2024002) + "\n", {2024002}},
        {"CR alone does not end a line",
         LotteryKind::D3,
         d3(2024001) + "\r" + d3(2024002) + "\r" + d3(2024003) + "\r",
         {2024001},
         [](const DrawTable& table) {
             // With no line feed the three draws make one line of 51 fields. The carriage returns
             // only separate fields, so the first 17 are the draw 2024001 and the rest are dropped
             // as extra.
             EXPECT_EQ(table.row(0).field_count(), 17);
             EXPECT_EQ(test::cell_text(table, 0, u"组六金额"), d3_last_field);
         }},
        {"issue with a plus sign",
         LotteryKind::D3,
         feed_line(LotteryKind::D3, QStringLiteral("+2024001")) + "\n",
         {2024001}},
        {"issue with a minus sign", LotteryKind::D3, feed_line(LotteryKind::D3, QStringLiteral("-7")) + "\n", {-7}},
        {"issue that is not whole skipped",
         LotteryKind::D3,
         feed_line(LotteryKind::D3, QStringLiteral("2024001.0")) + "\n" +
             feed_line(LotteryKind::D3, QStringLiteral("2024x02")) + "\n" + d3(3) + "\n",
         {3}},
        {"hyphen digit is a missing cell",
         LotteryKind::D3,
         d3(2024001, {"1", "-", "3"}) + "\n",
         {2024001},
         [](const DrawTable& table) {
             const DrawRow& row = table.row(0);
             EXPECT_EQ(test::digit_number(row, 0), 1.0);
             EXPECT_FALSE(test::digit_number(row, 1).has_value());
             // A missing digit has no number, but its cell still shows the hyphen as written.
             EXPECT_EQ(row.digit(1).state, DigitCell::State::Missing);
             EXPECT_EQ(test::digit_number(row, 2), 3.0);
             EXPECT_EQ(test::cell_text(table, 0, u"开奖号十位"), "-");
         }},
        {"P5 fourth digit stays text",
         LotteryKind::P5,
         feed_line(LotteryKind::P5, 24001, {"1", "2", "3", "-", "7"}) + "\n",
         {24001},
         [](const DrawTable& table) {
             EXPECT_EQ(test::cell_text(table, 0, u"开奖号第四位"), "-");
             // The same hyphen in the second digit of the 3D case above is Missing; in the fourth
             // digit, which is kept as text, it is NotWhole.
             EXPECT_EQ(table.row(0).digit(3).state, DigitCell::State::NotWhole);
             EXPECT_EQ(table.row(0).digit(4).value, 7);
         }},
        {"digits out of range and with a fraction",
         LotteryKind::P3,
         feed_line(LotteryKind::P3, 24001, {"12", "5.0", "-2.7"}) + "\n",
         {24001},
         [](const DrawTable& table) {
             // Nothing here is held to 0 to 9: 12 stays 12. A fraction is dropped only in value,
             // where -2.7 gives -2; rounding down would give -3.
             const DrawRow& row = table.row(0);
             EXPECT_EQ(test::digit_number(row, 0), 12.0);
             EXPECT_EQ(row.digit(0).value, 12);
             EXPECT_EQ(test::digit_number(row, 1), 5.0);
             EXPECT_EQ(row.digit(1).value, 5);
             EXPECT_EQ(row.digit(2).value, -2);  // cut toward zero
         }},
        {"words that strtod would take are missing",
         LotteryKind::P3,
         feed_line(LotteryKind::P3, 24001, {"inf", "nan", "0x5"}) + "\n",
         {24001},
         [](const DrawTable& table) {
             // strtod would read these words as infinity, not-a-number and 5, so a parser built on
             // it alone would find three numbers here.
             for (int column = 0; column < numeric_digit_columns; ++column)
                 EXPECT_FALSE(test::digit_number(table.row(0), column).has_value()) << column;
         }},
        {"exponents beyond a double's range",
         LotteryKind::P3,
         feed_line(LotteryKind::P3, 24001, {"1e400", "1e-400", "-1e-400"}) + "\n",
         {24001},
         [](const DrawTable& table) {
             // A double ends near 1.8e308 and its smallest positive value is near 4.9e-324, so
             // 1e400 overflows and 1e-400 underflows. A negative zero from -1e-400 would pass too,
             // since it compares equal to 0.0.
             const DrawRow& row = table.row(0);
             EXPECT_FALSE(test::digit_number(row, 0).has_value());  // too large: missing
             EXPECT_EQ(test::digit_number(row, 1), 0.0);            // too small: zero
             EXPECT_EQ(row.digit(1).value, 0);
             EXPECT_EQ(test::digit_number(row, 2), 0.0);
             EXPECT_EQ(row.digit(2).value, 0);
         }},
        {"duplicate issues both kept", LotteryKind::D3, d3(5, {"1"}) + "\n" + d3(5, {"2"}) + "\n", {5, 5}},
        {"ascending feed gives newest first",
         LotteryKind::D3,
         d3(2024001, {"1"}) + "\n" + d3(2024002, {"2"}) + "\n" + d3(2024003, {"3"}) + "\n",
         {2024003, 2024002, 2024001},
         [](const DrawTable& table) {
             // Each digit was chosen to match its issue, so this shows that whole rows were
             // reordered and not just the issue numbers.
             EXPECT_EQ(test::digit_number(table.row(0), 0), 3.0);
             EXPECT_EQ(test::digit_number(table.row(2), 0), 1.0);
         }},
        {"issues written in both forms are ordered by the draw they name",
         LotteryKind::D3,
         d3(26002, {"4"}) + "\n" + d3(2025359, {"2"}) + "\n" + d3(26001, {"3"}) + "\n" + d3(2025358, {"1"}) + "\n",
         {26002, 26001, 2025359, 2025358}},
        {"unicode spaces separate fields",
         LotteryKind::P3,
         feed_line(LotteryKind::P3, QStringLiteral("24001"), {}, QStringLiteral("\u3000")) + "\u00a0\n\u00a0" +
             feed_line(LotteryKind::P3, QStringLiteral("24002"), {}, QStringLiteral(" \u00a0")) + "\n",
         {24002, 24001},
         [](const DrawTable& table) {
             // Row 1 is 24001, the older draw, whose fields are separated by U+3000 alone and
             // whose line ends in a no-break space.
             EXPECT_EQ(test::cell_text(table, 1, u"开奖日期"), "2024-01-01");
             EXPECT_EQ(test::cell_text(table, 1, u"组六金额"), "143");
         }},
        {"issue beyond 64 bits skipped",
         LotteryKind::D3,
         feed_line(LotteryKind::D3, QStringLiteral("9223372036854775808")) + "\n" +
             feed_line(LotteryKind::D3, QStringLiteral("9223372036854775807")) + "\n",
         {int64_max}},
    };
}

TEST(FeedParserTest, ParsesOrRefusesEachFeed) {
    for (const FeedCase& c : feed_cases()) {
        SCOPED_TRACE(c.name);
        // No accepted feed can have an empty list, because a feed without a single draw is
        // refused.
        if (c.issues.empty()) {
            try {
                // The result is dropped, since only the exception matters here.
                parse_feed(c.body, c.kind);
                ADD_FAILURE() << "feed was accepted";
            } catch (const CompassError& error) {
                // One message serves every refused feed, whether it was an HTML page, white space
                // or a lone header.
                EXPECT_EQ(error.description(), "未获取到有效数据");
            }
            continue;
        }
        // Not inside a try: a refusal here fails the test and ends it, so the cases after it do
        // not run.
        const DrawTable table = parse_feed(c.body, c.kind);
        EXPECT_EQ(table.kind(), c.kind);
        // Compares count and order too, so the two rows of issue 5 must both be there.
        EXPECT_THAT(issues_of(table), ElementsAreArray(c.issues));
        // Calling an empty std::function would throw std::bad_function_call.
        if (c.check)
            c.check(table);
    }
}

TEST(FeedParserTest, KeepsEveryColumnOfEachKind) {
    for (const LotteryKind kind : all_lottery_kinds) {
        SCOPED_TRACE(kind_text(kind).toStdString());
        const QString line = feed_line(kind, 24001);
        // The line has no line feed after it, so this also covers a feed whose last line is not
        // ended.
        const DrawTable table = parse_feed(line, kind);
        const QStringList fields = line.split(u' ');
        // Stops before a short row could be read past its end.
        ASSERT_EQ(table.row(0).field_count(), field_count(kind));
        // The cell is looked up by its column's name and the expected text by position, so a name
        // standing in the wrong place fails as surely as a lost field.
        for (int column = 0; column < field_count(kind); ++column)
            EXPECT_EQ(test::cell_text(table, 0, column_names(kind)[column]), fields[column]);
    }
}

}  // namespace
}  // namespace dc
