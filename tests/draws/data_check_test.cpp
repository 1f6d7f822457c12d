// The data check over small hand-written feeds: each kind of finding, its text, and the
// listing the dialog and the command line show.

#include "draws/check/data_check.h"
#include "draws/feed_parser.h"
#include "support/qt_printers.h"

#include <QDate>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace dc {
namespace {

using Kind = DataFinding::Kind;
using Found = std::pair<Kind, QString>;

// One feed line: issue, date, the digits as written ("9 4 8"), then filler up to the
// kind's field count.
QString draw(LotteryKind kind, const char* issue, const char* date, const char* digits) {
    QStringList fields{QString::fromUtf8(issue), QString::fromUtf8(date)};
    fields += QString::fromUtf8(digits).split(u' ');
    // The padding follows whatever digits were given: a D3 line with "1 2 3" becomes issue, date,
    // 1, 2, 3 and then zeros. A digit string shorter than the kind's positions would have its tail
    // read as real zeros, so a missing digit has to be written as "-".
    while (fields.size() < field_count(kind))
        fields << QStringLiteral("0");
    return fields.join(u' ') + u'\n';
}

// The defaults let a case about issues alone leave out date and digits. Equal dates on
// neighbouring issues do not count as going backwards.
QString d3(const char* issue, const char* date = "2026-01-01", const char* digits = "1 2 3") {
    return draw(LotteryKind::D3, issue, date, digits);
}

struct Feed {
    LotteryKind kind;
    QString text;
};

// One row of the table-driven test: the feed to check, the findings expected in their exact order,
// and optionally a second table to compare with. shared_issues is tested only where a row sets it.
struct CheckCase {
    const char* name;
    Feed table;
    std::vector<Found> findings;
    std::optional<Feed> other = std::nullopt;
    // The issues P3 and P5 both hold, when they are compared.
    std::optional<std::size_t> shared_issues = std::nullopt;
};

std::vector<Found> found(const DataCheck& check) {
    std::vector<Found> findings;
    for (const DataFinding& finding : check.findings)
        findings.emplace_back(finding.kind, finding.text);
    return findings;
}

// 2026001 … 2026{last}, oldest first, one day apart from 2026-01-01.
QString d3_run(int first, int last) {
    QString feed;
    for (int sequence = first; sequence <= last; ++sequence) {
        const QByteArray issue = QByteArray::number(2026000 + sequence);
        // The day depends on the issue number and not on the place in the run: 2026001 falls on
        // 2026-01-02 and 2026061 on 2026-03-03. Two runs joined in the wrong order therefore still
        // have dates that rise with the issues, which leaves the order as the one finding.
        const QByteArray date = QDate(2026, 1, 1).addDays(sequence).toString(Qt::ISODate).toUtf8();
        feed += d3(issue.constData(), date.constData());
    }
    return feed;
}

// Gaps are counted within a year: 1, 2, 5, 7 lacks 3–4 and 6. Nothing is reported before the first
// issue held, and a later year counts from 1, so 2025359 followed by 2026002 lacks only the first
// of 2026. For order, a finding names the line that breaks the file's direction: in 1, 2, 5, 3, 4,
// 6 taking out 5 leaves the rest ascending. With 61–120 before 1–60, sixty lines are out of place
// and one summary stands for them.
std::vector<CheckCase> check_cases() {
    const LotteryKind D3 = LotteryKind::D3;
    const LotteryKind P3 = LotteryKind::P3;
    const LotteryKind P5 = LotteryKind::P5;
    // A date is compared with the last readable one: 2026-13-01 is skipped, so the 20260103 of
    // 2026004 is set against the 2026/1/4 of 2026002. Bad digits of one draw share one finding.
    // The comparison pairs 26002 with 2026002, takes P5's first three digits, and passes over
    // issues held by one table only and draws with a broken digit among those three.
    return {
        {"a clean feed, oldest first", {D3, d3_run(1, 5)}, {}},
        {"a clean file, newest first", {D3, d3("2026003") + d3("2026002") + d3("2026001")}, {}},
        {"holes inside a year: one issue, and a run as one line",
         {D3, d3("2026001") + d3("2026002") + d3("2026005") + d3("2026007")},
         {{Kind::MissingIssue, "2026年缺少第3–4期（2期）"}, {Kind::MissingIssue, "2026年缺少第6期"}}},
        {"the history starts mid-year; the next year from its first draw",
         {D3, d3("2025358") + d3("2025359") + d3("2026002")},
         {{Kind::MissingIssue, "2026年缺少第1期"}}},
        {"two-digit years",
         {P3, draw(P3, "04001", "2004-12-01", "1 2 3") + draw(P3, "04003", "2004-12-03", "1 2 3")},
         {{Kind::MissingIssue, "2004年缺少第2期"}}},
        {"a repeated issue, once with the same draw and once with another",
         {D3, d3("2026001") + d3("2026002") + d3("2026002") + d3("2026003", "2026-01-01", "1 2 3") +
                  d3("2026003", "2026-01-01", "1 2 4")},
         {{Kind::IssueOrder, "2026002期出现2次"}, {Kind::IssueOrder, "2026003期出现2次，号码不同"}}},
        {"a line out of place in a file oldest first",
         {D3, d3("2026001") + d3("2026002") + d3("2026005") + d3("2026003") + d3("2026004") + d3("2026006")},
         {{Kind::IssueOrder, "2026005期在文件中排在2026002期之后，不合文件的升序"}}},
        {"a line out of place in a file newest first, at its top",
         {D3, d3("2026001") + d3("2026005") + d3("2026004") + d3("2026003") + d3("2026002")},
         {{Kind::IssueOrder, "2026001期在文件开头，不合文件的降序"}}},
        {"a file in no order at all is one line",
         {D3, d3_run(61, 120) + d3_run(1, 60)},
         {{Kind::IssueOrder, "文件没有按期号排列：60期的位置不合文件的升序"}}},
        {"dates backwards in every accepted form; unreadable dates skipped",
         {D3, d3("2026001", "2026-01-05") + d3("2026002", "2026/1/4") + d3("2026003", "2026-13-01") +
                  d3("2026004", "20260103") + d3("2026005", "昨天") + d3("2026006", "2026/01/09")},
         {{Kind::DateBackwards, "2026002期的日期2026/1/4早于2026001期的2026-01-05"},
          {Kind::DateBackwards, "2026004期的日期20260103早于2026002期的2026/1/4"}}},
        {"missing, unreadable and out-of-range digits",
         {P5, draw(P5, "26123", "2026-05-01", "1 - 3 4 5") + draw(P5, "26124", "2026-05-02", "1 2 12 x -")},
         {{Kind::BadDigit, "26123期 十位：号码缺失"},
          {Kind::BadDigit, "26124期 个位：号码12超出0–9；第四位：号码“x”无法识别；第五位：号码缺失"}}},
        {"P3 against P5: shared issues whose digits differ, either form of issue",
         {P3, draw(P3, "26001", "2026-01-01", "1 2 3") + draw(P3, "26002", "2026-01-02", "4 5 6") +
                  draw(P3, "26003", "2026-01-03", "7 8 9")},
         {{Kind::DiffersFromP5, "26002期：P3为456，P5前三位为457"}},
         Feed{P5, draw(P5, "2026002", "2026-01-02", "4 5 7 0 0") + draw(P5, "2026003", "2026-01-03", "7 8 9 1 1")}},
        {"P5 against P3, a broken digit left to its own finding",
         {P5, draw(P5, "26001", "2026-01-01", "1 2 3 4 5") + draw(P5, "26002", "2026-01-02", "4 - 6 0 0")},
         {{Kind::BadDigit, "26002期 十位：号码缺失"}, {Kind::DiffersFromP5, "26001期：P5前三位为123，P3为124"}},
         Feed{P3, draw(P3, "26001", "2026-01-01", "1 2 4") + draw(P3, "26002", "2026-01-02", "4 5 6")}},
        {"P3 against P5: a 9 is a digit like any other",
         {P3, draw(P3, "26001", "2026-01-01", "9 4 8") + draw(P3, "26002", "2026-01-02", "1 2 9")},
         {{Kind::DiffersFromP5, "26001期：P3为948，P5前三位为947"},
          {Kind::DiffersFromP5, "26002期：P3为129，P5前三位为999"}},
         Feed{P5, draw(P5, "26001", "2026-01-01", "9 4 7 9 9") + draw(P5, "26002", "2026-01-02", "9 9 9 0 0")},
         2},
        {"an issue repeated in both tables is one shared issue",
         {P3, draw(P3, "26001", "2026-01-01", "1 2 3") + draw(P3, "26001", "2026-01-01", "1 2 3") +
                  draw(P3, "26002", "2026-01-02", "4 5 6")},
         {{Kind::IssueOrder, "26001期出现2次"}},
         Feed{P5, draw(P5, "2026001", "2026-01-01", "1 2 3 0 0") + draw(P5, "2026001", "2026-01-01", "1 2 3 0 0") +
                      draw(P5, "2026002", "2026-01-02", "4 5 6 0 0")},
         2},
        // In the order they were drawn, with their dates: nothing missing, out of order or
        // going backwards across the new year.
        {"both forms of issue in one table: nothing missing across the new year",
         {P3, draw(P3, "2025358", "2025-12-30", "1 2 3") + draw(P3, "2025359", "2025-12-31", "1 2 3") +
                  draw(P3, "26001", "2026-01-01", "1 2 3") + draw(P3, "26002", "2026-01-02", "1 2 3")},
         {}},
        {"3D is not compared with P5", {D3, d3("2026001")}, {}, Feed{P5, draw(P5, "26001", "2026-01-01", "9 9 9 9 9")}},
    };
}

TEST(DataCheck, FindsEachKindOfProblem) {
    for (const CheckCase& c : check_cases()) {
        SCOPED_TRACE(c.name);
        const DrawTable table = parse_feed(c.table.text, c.table.kind);
        std::optional<DrawTable> other;
        if (c.other)
            other.emplace(parse_feed(c.other->text, c.other->kind));
        // A null pointer means there is no second table to compare with.
        const DataCheck check = check_draw_table(table, other ? &*other : nullptr);
        EXPECT_THAT(found(check), ::testing::ElementsAreArray(c.findings));
        // Differences between P3 and P5 are listed but are not problems, so the row where 948
        // meets 947 and 129 meets 999 has two findings and a problem count of 0.
        std::size_t problems = 0;
        for (const Found& f : c.findings)
            problems += f.first == Kind::DiffersFromP5 ? 0 : 1;
        EXPECT_EQ(check.problem_count(), problems);
        if (c.shared_issues) {
            EXPECT_EQ(check.shared_issues, *c.shared_issues);
        }
    }
}

TEST(DataCheck, ListsTheExtentThenEachSectionWithItsCount) {
    // P3 holds issues 1, 4, 5 and 7 of 2004, which leaves gaps at 2–3 and 6. Issue 5 is dated
    // before issue 4 and carries the digit 12.
    const QString p3 =
        draw(LotteryKind::P3, "04001", "2004-12-01", "1 2 3") + draw(LotteryKind::P3, "04004", "2004-12-04", "1 2 3") +
        draw(LotteryKind::P3, "04005", "2004-12-02", "1 2 12") + draw(LotteryKind::P3, "04007", "2004-12-07", "5 5 5");
    // Only 04001 and 04007 are in both tables, and each differs in its third digit; 05001 has no
    // partner in P3 and is not counted.
    const QString p5 = draw(LotteryKind::P5, "04001", "2004-12-01", "1 2 4 0 0") +
                       draw(LotteryKind::P5, "04007", "2004-12-07", "5 5 6 0 0") +
                       draw(LotteryKind::P5, "05001", "2005-01-01", "0 0 0 0 0");
    const DrawTable other = parse_feed(p5, LotteryKind::P5);
    // The P3 table is a temporary that is gone after this statement, so the listing below has to
    // come from what DataCheck itself holds.
    const DataCheck check = check_draw_table(parse_feed(p3, LotteryKind::P3), &other);
    EXPECT_EQ(data_check_text(check),
              "共4条记录\n"
              "最早一期：04001期，2004-12-01\n"
              "最新一期：04007期，2004-12-07\n"
              "\n"
              "发现4处问题\n"
              "\n"
              "期号缺失：2处，共3期\n"
              "  2004年缺少第2–3期（2期）\n"
              "  2004年缺少第6期\n"
              "\n"
              "日期倒退：1处\n"
              "  04005期的日期2004-12-02早于04004期的2004-12-04\n"
              "\n"
              "号码缺失或超出0–9：1处\n"
              "  04005期 个位：号码12超出0–9\n"
              "\n"
              "与P5对照（仅供参考，不算问题）：两者共有2期，其中2期P3的号码与P5前三位不同\n"
              "  按年份：2004年2期\n"
              "  04001期：P3为123，P5前三位为124\n"
              "  04007期：P3为555，P5前三位为556\n");
    // Two gap lines, one backward date and one bad digit make 4. A run of missing issues counts
    // once and not once per issue, and the two P5 differences are left out.
    EXPECT_EQ(check.problem_count(), 4u);
    EXPECT_EQ(data_check_button_text(check.problem_count()), "数据检查（4）");
}

TEST(DataCheck, SaysWhenNothingIsWrong) {
    const DrawTable p5 = parse_feed(draw(LotteryKind::P5, "2026001", "2026-01-01", "1 2 3 4 5"), LotteryKind::P5);
    const DrawTable p3 = parse_feed(draw(LotteryKind::P3, "2026001", "2026-01-01", "1 2 3"), LotteryKind::P3);
    // Without a second table the listing ends after the verdict, with no comparison section.
    EXPECT_EQ(data_check_text(check_draw_table(p5)),
              "共1条记录\n"
              "最早一期：2026001期，2026-01-01\n"
              "最新一期：2026001期，2026-01-01\n"
              "\n"
              "未发现问题\n");
    // With a second table the section appears even when the draws agree. Only the end is matched,
    // as the expectation above already pins the head.
    EXPECT_TRUE(
        data_check_text(check_draw_table(p5, &p3))
            .endsWith("\n未发现问题\n\n与P3对照（仅供参考，不算问题）：两者共有1期，P5前三位与P3的号码全部相同\n"));
    EXPECT_EQ(data_check_button_text(0), "数据检查");
    EXPECT_EQ(data_check_title(LotteryKind::P5), "数据检查 — P5");
}

// A table's rows keep where they stood in the text they were read from, which is how the
// check sees the order of the file; rows whose text lies elsewhere have no place.
TEST(DataCheck, RowsKnowTheirPlaceInTheSource) {
    // The feed runs newest first and the table keeps that order: row 0 starts at the first
    // character, row 1 right after the first line break.
    const QString feed = d3("2026002") + d3("2026001");
    const DrawTable table = parse_feed(feed, LotteryKind::D3);
    EXPECT_EQ(table.source_position(table.row(0)), 0u);
    EXPECT_EQ(table.source_position(table.row(1)), static_cast<std::size_t>(feed.indexOf(u'\n') + 1));

    // Issues 5, 1, 3 neither rise nor fall throughout, so rows with known places would give the
    // check an order to complain about.
    const QString elsewhere = d3("2026005") + d3("2026001") + d3("2026003");
    const DrawTable parsed = parse_feed(elsewhere, LotteryKind::D3);
    std::vector<DrawRow> rows;
    for (const DrawRow& row : parsed.rows()) {
        DrawRow::Spans spans{};
        // The offset is measured from the start of elsewhere, which works only because the parsed
        // row's field points into that string's own buffer and not into a copy. Seven is the
        // length of an issue such as 2026005.
        spans[0] = {static_cast<std::uint32_t>(row.field(0).data() - elsewhere.constData()), 7};
        rows.emplace_back(elsewhere.constData(), spans, 1, row.issue(), std::array<DigitCell, max_positions>{});
    }
    const DrawTable unplaced(LotteryKind::D3, std::move(rows));
    EXPECT_EQ(unplaced.source_position(unplaced.row(0)), std::nullopt);
    // No order to check, so only what the rows themselves show.
    for (const DataFinding& finding : check_draw_table(unplaced).findings)
        EXPECT_NE(finding.kind, Kind::IssueOrder) << finding.text.toStdString();
}

}  // namespace
}  // namespace dc
