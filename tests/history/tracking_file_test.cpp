/*
 * Builds up a book of tracked tickets and frozen rules through the add and remove calls, and
 * checks the book they return, the text on disk and a fresh load. A change answers the whole book
 * after it, or an error. Adding hands out the ids, in one sequence for tickets and another for
 * rules. The functions at the top make valid entries; the string builders further down wrap one
 * fragment in an otherwise valid book, so that a damage case has its fault in a known place. A
 * damaged file blocks loading and changing alike and keeps its bytes.
 */
#include "history/tracking_file.h"

#include "support/file_in_folder.h"
#include "support/qt_printers.h"
#include "support/text_line_ends.h"

#include <QFile>
#include <gtest/gtest.h>
#include <string>

namespace dc {
namespace {

// The id is left alone because adding assigns it. Nothing is checked here, so a test can also
// build a ticket that must be refused, such as one with a multiple of 100.
TrackedTicket ticket(LotteryKind kind, TrackedPlay play, const char* numbers, int multiple = 1) {
    TrackedTicket t;
    t.kind = kind;
    t.issue = 2026350;
    t.play = play;
    t.numbers = QString::fromUtf8(numbers);
    t.multiple = multiple;
    t.added_at = QStringLiteral("2026-12-15 20:00:01");
    return t;
}

TrackedTicket p3_filter_set() {
    TrackedTicket t = ticket(LotteryKind::P3, TrackedPlay::FilterSet, "", 3);
    // A filter set keeps its numbers in filtered and leaves the text field empty. They are
    // integers in ascending order, so 12 means 012. Kind and multiple appear both here and on the
    // ticket and have to agree, since the file stores them once.
    t.filtered = {LotteryKind::P3, TicketPlay::Group, {12, 113, 789}, 3};
    return t;
}

FrozenRule selection_rule() {
    // The leading 0 is a placeholder id that adding replaces. In the file, CodeMode::Four becomes
    // "codes": 4 and the final true becomes "冷码".
    return {0, LotteryKind::P5, SelectionRule{100, CodeMode::Four, true}, 26340, QStringLiteral("2026-12-15 21:00:00")};
}

FrozenRule filter_rule() {
    TicketConditions conditions;
    // Has to be the same kind as the rule returned below: loading refuses a rule whose conditions
    // are for another kind.
    conditions.kind = LotteryKind::D3;
    conditions.play = TicketPlay::Group;
    conditions.kill = 0b1;  // 0
    conditions.values[static_cast<std::size_t>(Indicator::Sum)] = {"10", "11"};
    conditions.multiple = 2;
    return {0, LotteryKind::D3, FilterRule{QStringLiteral("和值10-11"), conditions}, 2026349,
            QStringLiteral("2026-12-15 21:30:00")};
}

// The id is passed separately because the ticket handed to the add call does not know the one it
// will get. filtered is compared just for filter sets, the one play allowed to have it.
void expect_same_ticket(const TrackedTicket& read, const TrackedTicket& added, std::int64_t id) {
    EXPECT_EQ(read.id, id);
    EXPECT_EQ(read.kind, added.kind);
    EXPECT_EQ(read.issue, added.issue);
    EXPECT_EQ(read.play, added.play);
    EXPECT_EQ(read.numbers, added.numbers);
    EXPECT_EQ(read.multiple, added.multiple);
    EXPECT_EQ(read.added_at, added.added_at);
    if (added.play != TrackedPlay::FilterSet)
        return;
    EXPECT_EQ(read.filtered.kind, added.filtered.kind);
    EXPECT_EQ(read.filtered.play, added.filtered.play);
    EXPECT_EQ(read.filtered.numbers, added.filtered.numbers);
    // Compared with the ticket's own multiple: the "filtered" object in the file holds only play
    // and numbers, so reading has to fill this in from the ticket.
    EXPECT_EQ(read.filtered.multiple, added.multiple);
}

class TrackingFile : public test::FileInFolder {
protected:
    TrackingFile() : FileInFolder("tracking.json") {}
};

TEST_F(TrackingFile, AMissingFileIsAnEmptyBook) {
    const TrackingLoad load = load_tracking_file(path);
    EXPECT_FALSE(load.error);
    EXPECT_TRUE(load.book.tickets.empty());
    EXPECT_TRUE(load.book.rules.empty());
    // Removing from a book that does not exist succeeds, and must not create the file as a side
    // effect.
    EXPECT_FALSE(remove_tracked_ticket(path, 1).error);
    EXPECT_FALSE(remove_frozen_rule(path, 1).error);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(TrackingFile, KeepsEveryPlayAndBothRuleForms) {
    // Number formats differ by play: "123" is one digit per position, while a compound bet
    // separates the choices for the five P5 positions with slashes. Multiples 1 and 99 are the two
    // ends of the accepted range.
    const std::vector<TrackedTicket> added{
        ticket(LotteryKind::D3, TrackedPlay::DirectSingle, "123"),
        ticket(LotteryKind::P5, TrackedPlay::DirectCompound, "13/579/02/4/8", 99),
        ticket(LotteryKind::P3, TrackedPlay::GroupThree, "0145", 2),
        ticket(LotteryKind::D3, TrackedPlay::GroupSix, "01456"),
        p3_filter_set(),
    };
    for (const TrackedTicket& t : added)
        ASSERT_FALSE(add_tracked_ticket(path, t).error);
    ASSERT_FALSE(add_frozen_rule(path, selection_rule()).error);
    const TrackingChange last = add_frozen_rule(path, filter_rule());
    ASSERT_FALSE(last.error) << last.error->toStdString();
    EXPECT_EQ(last.book.tickets.size(), 5u);

    const TrackingLoad load = load_tracking_file(path);
    ASSERT_FALSE(load.error) << load.error->toStdString();
    ASSERT_EQ(load.book.tickets.size(), added.size());
    for (std::size_t i = 0; i < added.size(); ++i) {
        SCOPED_TRACE(i);
        // Ids start at 1 in an empty book, so the ticket at index i has id i + 1.
        expect_same_ticket(load.book.tickets[i], added[i], static_cast<std::int64_t>(i) + 1);
    }

    ASSERT_EQ(load.book.rules.size(), 2u);
    const FrozenRule& selection = load.book.rules[0];
    // Five tickets were added before this rule, yet it gets id 1, because rules are numbered on
    // their own.
    EXPECT_EQ(selection.id, 1);
    EXPECT_EQ(selection.kind, LotteryKind::P5);
    EXPECT_EQ(selection.frozen_issue, 26340);
    EXPECT_EQ(selection.frozen_at, "2026-12-15 21:00:00");
    ASSERT_TRUE(std::holds_alternative<SelectionRule>(selection.rule));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(std::get<SelectionRule>(selection.rule), (SelectionRule{100, CodeMode::Four, true}));

    const FrozenRule& filter = load.book.rules[1];
    EXPECT_EQ(filter.id, 2);
    EXPECT_EQ(filter.frozen_issue, 2026349);
    ASSERT_TRUE(std::holds_alternative<FilterRule>(filter.rule));
    const FilterRule& read = std::get<FilterRule>(filter.rule);
    // Kept in a named variable because expected refers into it; a reference into the temporary
    // returned by filter_rule() would dangle after the statement.
    const FrozenRule original = filter_rule();
    const TicketConditions& expected = std::get<FilterRule>(original.rule).conditions;
    EXPECT_EQ(read.name, "和值10-11");
    EXPECT_EQ(read.conditions.kind, LotteryKind::D3);
    EXPECT_EQ(read.conditions.play, TicketPlay::Group);
    EXPECT_EQ(read.conditions.kill, 0b1);
    EXPECT_EQ(read.conditions.values, expected.values);
    EXPECT_EQ(read.conditions.multiple, 2);
}

TEST_F(TrackingFile, WritesTheExactLayout) {
    // One entry of each list fixes the whole text, including key order and the newline at the end.
    // The number 012 is written as 12, since JSON numbers have no leading zeros, and a rule of
    // this form carries "selection" where the other form carries "filter".
    ASSERT_FALSE(add_tracked_ticket(path, p3_filter_set()).error);
    ASSERT_FALSE(add_frozen_rule(path, selection_rule()).error);
    const char* expected =
        "{\n"
        "  \"version\": 1,\n"
        "  \"tickets\": [\n"
        "    {\n"
        "      \"id\": 1,\n"
        "      \"kind\": \"P3\",\n"
        "      \"issue\": 2026350,\n"
        "      \"play\": \"缩水选号\",\n"
        "      \"numbers\": \"\",\n"
        "      \"multiple\": 3,\n"
        "      \"added_at\": \"2026-12-15 20:00:01\",\n"
        "      \"filtered\": {\n"
        "        \"play\": \"组选\",\n"
        "        \"numbers\": [\n"
        "          12,\n"
        "          113,\n"
        "          789\n"
        "        ]\n"
        "      }\n"
        "    }\n"
        "  ],\n"
        "  \"rules\": [\n"
        "    {\n"
        "      \"id\": 1,\n"
        "      \"kind\": \"P5\",\n"
        "      \"frozen_issue\": 26340,\n"
        "      \"frozen_at\": \"2026-12-15 21:00:00\",\n"
        "      \"selection\": {\n"
        "        \"period\": 100,\n"
        "        \"codes\": 4,\n"
        "        \"hot_or_cold\": \"冷码\"\n"
        "      }\n"
        "    }\n"
        "  ]\n"
        "}\n";
    EXPECT_EQ(contents(), test::with_platform_line_ends(expected));
}

TEST_F(TrackingFile, TwoAddsKeepBothWithIdsOfTheirOwnSequence) {
    ASSERT_FALSE(add_tracked_ticket(path, ticket(LotteryKind::D3, TrackedPlay::DirectSingle, "123")).error);
    ASSERT_FALSE(add_frozen_rule(path, selection_rule()).error);
    // The rule added in between takes no number from the tickets: the ids run ticket 1, rule 1,
    // ticket 2.
    const TrackingChange second = add_tracked_ticket(path, ticket(LotteryKind::P3, TrackedPlay::DirectSingle, "456"));
    ASSERT_FALSE(second.error);
    ASSERT_EQ(second.book.tickets.size(), 2u);
    EXPECT_EQ(second.book.tickets[0].id, 1);
    EXPECT_EQ(second.book.tickets[0].numbers, "123");
    EXPECT_EQ(second.book.tickets[1].id, 2);
    EXPECT_EQ(second.book.tickets[1].numbers, "456");
    ASSERT_EQ(second.book.rules.size(), 1u);
    EXPECT_EQ(second.book.rules[0].id, 1);
    const TrackingLoad load = load_tracking_file(path);
    ASSERT_EQ(load.book.tickets.size(), 2u);
    EXPECT_EQ(load.book.tickets[1].id, 2);
}

// Counting the entries instead of taking the largest id would give a removed entry's
// successor the id of one still there.
TEST_F(TrackingFile, AFreshIdIsOneMoreThanTheLargestLeft) {
    for (const char* numbers : {"111", "222", "333"})
        ASSERT_FALSE(add_tracked_ticket(path, ticket(LotteryKind::D3, TrackedPlay::DirectSingle, numbers)).error);
    // Tickets 2 and 3 remain. Their count plus one would be 3, which is taken; the largest id plus
    // one is 4.
    ASSERT_FALSE(remove_tracked_ticket(path, 1).error);
    const TrackingChange added = add_tracked_ticket(path, ticket(LotteryKind::D3, TrackedPlay::DirectSingle, "444"));
    ASSERT_FALSE(added.error);
    ASSERT_EQ(added.book.tickets.size(), 3u);
    EXPECT_EQ(added.book.tickets[0].id, 2);
    EXPECT_EQ(added.book.tickets[1].id, 3);
    EXPECT_EQ(added.book.tickets[2].id, 4);
}

TEST_F(TrackingFile, RemovesOnlyTheEntryOfThatIdAndAMissingIdIsNoError) {
    ASSERT_FALSE(add_tracked_ticket(path, ticket(LotteryKind::D3, TrackedPlay::DirectSingle, "123")).error);
    ASSERT_FALSE(add_tracked_ticket(path, ticket(LotteryKind::D3, TrackedPlay::DirectSingle, "456")).error);
    ASSERT_FALSE(add_frozen_rule(path, selection_rule()).error);
    ASSERT_FALSE(add_frozen_rule(path, filter_rule()).error);

    const TrackingChange nothing = remove_tracked_ticket(path, 7);
    EXPECT_FALSE(nothing.error);
    EXPECT_EQ(nothing.book.tickets.size(), 2u);
    EXPECT_FALSE(remove_frozen_rule(path, 7).error);

    // Both lists hold ids 1 and 2. Taking ticket 1 and rule 2 shows that each call looks at its
    // own list: ticket 2 with "456" and rule 1, the selection rule, are left.
    ASSERT_FALSE(remove_tracked_ticket(path, 1).error);
    const TrackingChange removed = remove_frozen_rule(path, 2);
    ASSERT_FALSE(removed.error);
    ASSERT_EQ(removed.book.tickets.size(), 1u);
    EXPECT_EQ(removed.book.tickets[0].numbers, "456");
    ASSERT_EQ(removed.book.rules.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<SelectionRule>(removed.book.rules[0].rule));
    EXPECT_EQ(load_tracking_file(path).book.tickets.size(), 1u);
}

// An entry the reading refuses would make the whole file unreadable once written.
TEST_F(TrackingFile, RefusesToAddWhatCouldNotBeReadBack) {
    // A valid ticket goes in first, so there is a file whose bytes can be compared after the two
    // refusals.
    ASSERT_FALSE(add_tracked_ticket(path, ticket(LotteryKind::D3, TrackedPlay::DirectSingle, "123")).error);
    const QByteArray before = contents();
    const TrackingChange many = add_tracked_ticket(path, ticket(LotteryKind::D3, TrackedPlay::DirectSingle, "1", 100));
    EXPECT_EQ(many.error.value_or(QString()), QStringLiteral("这笔投注无法保存（倍数不是 1-99 的整数）"));
    FrozenRule odd = selection_rule();
    // Three codes are acceptable, so the period of 50 is the only fault; 30, 100 and 300 are the
    // ones allowed.
    odd.rule = SelectionRule{50, CodeMode::Three, false};
    EXPECT_EQ(add_frozen_rule(path, odd).error.value_or(QString()),
              QStringLiteral("这条规则无法保存（“period”不是30、100或300）"));
    EXPECT_EQ(contents(), before);
}

// Version and rules are valid here, so whatever a case complains about lies in the tickets passed
// in. The text may hold several, separated by commas.
std::string book_of_tickets(const std::string& tickets) {
    return "{\"version\": 1, \"tickets\": [" + tickets + "], \"rules\": []}";
}

std::string book_of_rules(const std::string& rules) {
    return "{\"version\": 1, \"tickets\": [], \"rules\": [" + rules + "]}";
}

// Complete and valid, with id 1. Put in front of a bad ticket it shows that the message counts to
// the second entry; used twice it gives the repeated id.
const std::string good_ticket = R"({"id": 1, "kind": "3D", "issue": 2026350, "play": "直选单式", "numbers": "123",
    "multiple": 1, "added_at": "2026-12-15 20:00:01"})";

// Leaves play, numbers and multiple to the caller, whose text goes in just before the closing
// brace and so must not end in a comma. Id 2 avoids a clash with good_ticket.
std::string ticket_with(const std::string& fields) {
    return R"({"id": 2, "kind": "3D", "issue": 2026350, "added_at": "", )" + fields + "}";
}

std::string rule_with(const std::string& fields) {
    return R"({"id": 1, "kind": "3D", "frozen_issue": 2026349, "frozen_at": "", )" + fields + "}";
}

// The object, the tickets array and 70 more arrays make 72 levels, past the limit of 64. The
// brackets balance, so the depth is the only thing wrong with the syntax tree.
std::string too_deep() {
    return "{\"version\": 1, \"tickets\": [" + std::string(70, '[') + std::string(70, ']') + "], \"rules\": []}";
}

// bytes is a std::string because most rows are put together by the functions above. reason is just
// the part in brackets of the full message. The unnamed namespace keeps this type apart from the
// one of the same name in the ticket filters test.
struct DamageCase {
    std::string bytes;
    const char16_t* reason;
};

TEST_F(TrackingFile, RefusesADamagedFileAndNeverWritesOverIt) {
    // Ends in a comma, so the rows with multiples 100, 0 and 2.5 add that one field and differ in
    // nothing else.
    const std::string direct = R"("play": "直选单式", "numbers": "123", )";
    // Messages count entries by position from 1, not by id: a lone ticket_with() entry has id 2
    // and is still reported as the first. The first fault found is the one named, so {"id": 0,
    // "kind": "3D"} is refused for its id though its issue is missing too. The filter set rows fix
    // what a number may be: 111 has no group form, 1000 has four digits, and the repeated 5 shows
    // that ascending order allows no equals.
    const DamageCase cases[] = {
        {"{\"version\": 1, ", u"不是有效的 JSON"},
        {"[]", u"内容不是对象"},
        {R"({"tickets": [], "rules": []})", u"缺少“version”"},
        {R"({"version": 2, "tickets": [], "rules": []})", u"不认识的版本2"},
        {R"({"version": 1, "rules": []})", u"缺少“tickets”"},
        {R"({"version": 1, "tickets": {}, "rules": []})", u"“tickets”不是数组"},
        {R"({"version": 1, "tickets": []})", u"缺少“rules”"},
        {too_deep(), u"嵌套层数超过64层"},
        {book_of_tickets("5"), u"第1笔投注：投注不是对象"},
        {book_of_tickets(good_ticket + ", " + ticket_with(R"("play": "直选", "numbers": "1", "multiple": 1)")),
         u"第2笔投注：未知的玩法“直选”"},
        {book_of_tickets(R"({"id": 1, "kind": "4D"})"), u"第1笔投注：未知的数据类型“4D”"},
        {book_of_tickets(R"({"id": 0, "kind": "3D"})"), u"第1笔投注：“id”不是正整数"},
        {book_of_tickets(R"({"id": 1, "kind": "3D", "play": "直选单式"})"), u"第1笔投注：缺少“issue”"},
        {book_of_tickets(ticket_with(R"("play": "直选单式", "numbers": 123, "multiple": 1)")),
         u"第1笔投注：“numbers”不是文本"},
        {book_of_tickets(ticket_with(direct + R"("multiple": 100)")), u"第1笔投注：倍数不是 1-99 的整数"},
        {book_of_tickets(ticket_with(direct + R"("multiple": 0)")), u"第1笔投注：倍数不是 1-99 的整数"},
        {book_of_tickets(ticket_with(direct + R"("multiple": 2.5)")), u"第1笔投注：倍数不是 1-99 的整数"},
        {book_of_tickets(R"({"id": 1, "kind": "P5", "issue": 26340, "play": "组三"})"), u"第1笔投注：P5没有玩法“组三”"},
        {book_of_tickets(good_ticket + ", " + good_ticket), u"第2笔投注：编号1重复"},
        {book_of_tickets(ticket_with(direct + R"("multiple": 1, "filtered": {"play": "直选", "numbers": []})")),
         u"第1笔投注：只有缩水选号有“filtered”"},
        {book_of_tickets(ticket_with(R"("play": "缩水选号", "numbers": "", "multiple": 1)")),
         u"第1笔投注：缺少“filtered”"},
        {book_of_tickets(ticket_with(
             R"("play": "缩水选号", "numbers": "", "multiple": 1, "filtered": {"play": "组选", "numbers": [111]})")),
         u"第1笔投注：111不是3D组选的号码"},
        {book_of_tickets(ticket_with(
             R"("play": "缩水选号", "numbers": "", "multiple": 1, "filtered": {"play": "直选", "numbers": [1000]})")),
         u"第1笔投注：1000不是3D直选的号码"},
        {book_of_tickets(ticket_with(
             R"("play": "缩水选号", "numbers": "", "multiple": 1, "filtered": {"play": "直选", "numbers": [5, 5]})")),
         u"第1笔投注：缩水选号的号码不是从小到大排列"},
        {book_of_rules(rule_with(R"("selection": {"period": 30, "codes": 5, "hot_or_cold": "热码"})")),
         u"第1条规则：“codes”不是3或4"},
        {book_of_rules(rule_with(R"("selection": {"period": 30, "codes": 3, "hot_or_cold": "温码"})")),
         u"第1条规则：“hot_or_cold”不是热码或冷码"},
        {book_of_rules(rule_with(R"("selection": {"period": 1000, "codes": 3, "hot_or_cold": "热码"})")),
         u"第1条规则：“period”不是30、100或300"},
        {book_of_rules(rule_with(R"("note": "")")), u"第1条规则：“selection”和“filter”须有且只有一个"},
        {book_of_rules(rule_with(R"("selection": {}, "filter": {})")),
         u"第1条规则：“selection”和“filter”须有且只有一个"},
        {book_of_rules(rule_with(R"("filter": {"name": "甲", "conditions": {"kind": "P3", "play": "直选",
            "positions": ["1", "2", "3"], "dan": "", "kill": "", "values": {}, "multiple": 1}})")),
         u"第1条规则：缩水条件是P3的，规则是3D的"},
        {book_of_rules(rule_with(R"("filter": {"name": "甲", "conditions": {"kind": "3D", "play": "直选"}})")),
         u"第1条规则：缺少“positions”"},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.bytes);
        const QByteArray bytes = QByteArray::fromStdString(c.bytes);
        write(bytes);
        const QString expected = QStringLiteral("投注跟踪文件“%1”已损坏（%2），未读取，也不会被覆盖")
                                     .arg(path, QString::fromUtf16(c.reason));
        const TrackingLoad load = load_tracking_file(path);
        EXPECT_TRUE(load.book.tickets.empty());
        EXPECT_TRUE(load.book.rules.empty());
        EXPECT_EQ(load.error.value_or(QString()), expected);
        // Parsing the same bytes without the file must give the same message, which is why the
        // path is passed along: the text names it.
        EXPECT_EQ(tracking_from_bytes(bytes, path).error.value_or(QString()), expected);
        // The entries added here are valid, so the refusal can only come from the damaged file.
        // Comparing the bytes once after the four changing calls covers them all.
        EXPECT_EQ(add_tracked_ticket(path, p3_filter_set()).error.value_or(QString()), expected);
        EXPECT_EQ(add_frozen_rule(path, selection_rule()).error.value_or(QString()), expected);
        EXPECT_EQ(remove_tracked_ticket(path, 1).error.value_or(QString()), expected);
        EXPECT_EQ(remove_frozen_rule(path, 1).error.value_or(QString()), expected);
        EXPECT_EQ(contents(), bytes);
    }
}

}  // namespace
}  // namespace dc
