/*
 * Stores named ticket conditions in one JSON file and checks the text on disk as well as the
 * conditions read back. Saving and removing answer std::nullopt or a message, loading answers the
 * list and an optional error. The name identifies an entry, so a second save under it replaces the
 * first. When the file is damaged, loading, saving and removing all report the same message and
 * leave the bytes as they were.
 */
#include "history/ticket_filters_file.h"

#include "support/file_in_folder.h"
#include "support/qt_printers.h"
#include "support/text_line_ends.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dc {
namespace {

// Lists the fields by hand, so one added to TicketConditions has to be added here too; otherwise
// the round-trip test would not notice it getting lost.
bool same_conditions(const TicketConditions& a, const TicketConditions& b) {
    return a.kind == b.kind && a.play == b.play && a.positions == b.positions && a.dan == b.dan && a.kill == b.kill &&
           a.values == b.values && a.multiple == b.multiple;
}

TicketConditions p3_group() {
    TicketConditions conditions;
    conditions.kind = LotteryKind::P3;
    conditions.play = TicketPlay::Group;
    // Digit sets are bit masks in which bit d stands for digit d. values has one list per
    // Indicator, indexed by the enumerator's number, and the lists not set here keep their
    // default.
    conditions.dan = 0b10;      // 1
    conditions.kill = 0b10000;  // 4
    conditions.values[static_cast<std::size_t>(Indicator::Sum)] = {"10", "11"};
    conditions.values[static_cast<std::size_t>(Indicator::Shape)] = {"组六"};
    conditions.multiple = 5;
    return conditions;
}

class TicketFiltersFile : public test::FileInFolder {
protected:
    TicketFiltersFile() : FileInFolder("ticket_filters.json") {}
};

TEST_F(TicketFiltersFile, AMissingFileIsAnEmptyList) {
    const TicketFiltersLoad load = load_ticket_filters(path);
    EXPECT_FALSE(load.error);
    EXPECT_TRUE(load.filters.empty());
    EXPECT_EQ(remove_ticket_filter(path, "甲"), std::nullopt);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(TicketFiltersFile, WritesTheExactLayout) {
    TicketConditions d3;
    // Only the first position is narrowed: mask 0b11 is written as "01" and the untouched ones as
    // all ten digits. A 3D entry lists three positions, and of the indicators only the one with
    // values appears.
    d3.positions[0] = 0b11;  // 0 and 1
    d3.values[static_cast<std::size_t>(Indicator::OddEven)] = {"2:1"};
    ASSERT_EQ(save_ticket_filter(path, "百位01", d3), std::nullopt);
    const char* expected =
        "[\n"
        "  {\n"
        "    \"name\": \"百位01\",\n"
        "    \"conditions\": {\n"
        "      \"kind\": \"3D\",\n"
        "      \"play\": \"直选\",\n"
        "      \"positions\": [\n"
        "        \"01\",\n"
        "        \"0123456789\",\n"
        "        \"0123456789\"\n"
        "      ],\n"
        "      \"dan\": \"\",\n"
        "      \"kill\": \"\",\n"
        "      \"values\": {\n"
        "        \"奇偶比\": [\n"
        "          \"2:1\"\n"
        "        ]\n"
        "      },\n"
        "      \"multiple\": 1\n"
        "    }\n"
        "  }\n"
        "]\n";
    EXPECT_EQ(contents(), test::with_platform_line_ends(expected));
}

TEST_F(TicketFiltersFile, KeepsEveryConditionAndReplacesTheSameName) {
    TicketConditions p5;
    p5.kind = LotteryKind::P5;
    // One mask per P5 position: 1, 2, 4 and 8 are the single digits 0 to 3, and 0x3ff, ten set
    // bits, is all of 0 to 9.
    p5.positions = {1, 2, 4, 8, 0x3ff};
    ASSERT_EQ(save_ticket_filter(path, "甲", p3_group()), std::nullopt);
    ASSERT_EQ(save_ticket_filter(path, "乙", p5), std::nullopt);
    TicketConditions changed = p3_group();
    changed.multiple = 7;
    // Saved again, 甲 keeps its place at index 0 in front of 乙; removing and appending it would
    // swap the two.
    ASSERT_EQ(save_ticket_filter(path, "甲", changed), std::nullopt);

    const TicketFiltersLoad load = load_ticket_filters(path);
    ASSERT_FALSE(load.error) << load.error->toStdString();
    ASSERT_EQ(load.filters.size(), 2u);
    EXPECT_EQ(load.filters[0].name, "甲");
    EXPECT_TRUE(same_conditions(load.filters[0].conditions, changed));
    EXPECT_EQ(load.filters[1].name, "乙");
    EXPECT_TRUE(same_conditions(load.filters[1].conditions, p5));

    ASSERT_EQ(remove_ticket_filter(path, "甲"), std::nullopt);
    const TicketFiltersLoad after = load_ticket_filters(path);
    ASSERT_EQ(after.filters.size(), 1u);
    EXPECT_EQ(after.filters[0].name, "乙");
}

TEST_F(TicketFiltersFile, RefusesAnEmptyName) {
    EXPECT_EQ(save_ticket_filter(path, "  ", p3_group()), QStringLiteral("请输入条件的名称"));
    EXPECT_FALSE(QFile::exists(path));
}

struct DamageCase {
    const char* bytes;
    const char16_t* reason;
};

TEST_F(TicketFiltersFile, RefusesADamagedFileAndNeverWritesOverIt) {
    // Reading stops at the first fault, so a row for a late field needs valid ones before it: the
    // "4D" row has no play either, yet only its kind is named. A multiple of 100 is one past the
    // upper bound.
    const DamageCase cases[] = {
        {"[{\"name\": ", u"不是有效的 JSON"},
        {"{}", u"内容不是数组"},
        {"[{\"name\": \"甲\"}]", u"第1项没有名称或条件"},
        {"[{\"name\": \"甲\", \"conditions\": {\"kind\": \"4D\"}}]", u"未知的数据类型“4D”"},
        {"[{\"name\": \"甲\", \"conditions\": {\"kind\": \"P5\", \"play\": \"组选\"}}]", u"P5没有玩法“组选”"},
        {"[{\"name\": \"甲\", \"conditions\": {\"kind\": \"3D\", \"play\": \"直选\", \"positions\": [\"1\"]}}]",
         u"“positions”不是3个位置的数字"},
        {"[{\"name\": \"甲\", \"conditions\": {\"kind\": \"3D\", \"play\": \"直选\", \"positions\": [\"1\", \"2\", "
         "\"3\"], \"dan\": \"x\", \"kill\": \"\", \"values\": {}, \"multiple\": 1}}]",
         u"“dan”：“x”不是 0-9 中的数字"},
        {"[{\"name\": \"甲\", \"conditions\": {\"kind\": \"3D\", \"play\": \"直选\", \"positions\": [\"1\", \"2\", "
         "\"3\"], \"dan\": \"\", \"kill\": \"\", \"values\": {\"形态\": [\"组五\"]}, \"multiple\": 1}}]",
         u"形态没有“组五”这个值（可选：组六,组三,豹子）"},
        {"[{\"name\": \"甲\", \"conditions\": {\"kind\": \"3D\", \"play\": \"直选\", \"positions\": [\"1\", \"2\", "
         "\"3\"], \"dan\": \"\", \"kill\": \"\", \"values\": {}, \"multiple\": 100}}]",
         u"倍数不是 1-99 的整数"},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.bytes);
        write(c.bytes);
        const QString expected = QStringLiteral("选号条件文件“%1”已损坏（%2），未读取，也不会被覆盖")
                                     .arg(path, QString::fromUtf16(c.reason));
        const TicketFiltersLoad load = load_ticket_filters(path);
        EXPECT_TRUE(load.filters.empty());
        // value_or makes a load that wrongly succeeds fail the comparison, where dereferencing an
        // empty optional would be undefined.
        EXPECT_EQ(load.error.value_or(QString()), expected);
        EXPECT_EQ(save_ticket_filter(path, "乙", p3_group()).value_or(QString()), expected);
        EXPECT_EQ(remove_ticket_filter(path, "甲").value_or(QString()), expected);
        EXPECT_EQ(contents(), QByteArray(c.bytes));
    }
}

}  // namespace
}  // namespace dc
