/*
 * Checks the texts that stand for tracked rules. A selection rule must be written to its text and
 * read back unchanged, near misses of that text must be refused, and a frozen rule must take its
 * name from the kind of rule it holds.
 */
#include "stats/tracking/tracked_rule.h"

#include <gtest/gtest.h>

namespace dc {
namespace {

struct RuleText {
    SelectionRule rule;
    const char16_t* text;
};

// Every period, mode and heat once, written as the list and the command line show them.
const RuleText rule_texts[] = {
    {{30, CodeMode::Three, false}, u"30期3码热码"},
    {{100, CodeMode::Four, true}, u"100期4码冷码"},
    {{300, CodeMode::Three, true}, u"300期3码冷码"},
    {{300, CodeMode::Four, false}, u"300期4码热码"},
};

TEST(TrackedRuleTest, WritesAndReadsEachRuleByItsText) {
    for (const RuleText& c : rule_texts) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(selection_rule_text(c.rule), text);
        // The reader gives an optional, so a refusal compares unequal and fails here too.
        EXPECT_EQ(read_selection_rule(text), c.rule);
    }
}

TEST(TrackedRuleTest, RefusesEveryOtherText) {
    // The text must match exactly, with no trimming and no loose number parsing: "030" and "+30"
    // both stand for 30 but are refused.
    const char16_t* refused[] = {
        u"",
        u"1000期3码热码",  // a statistics period, but no window of the back-test
        u"50期3码热码",
        u"030期3码热码",
        u"+30期3码热码",
        u"３０期3码热码",  // full-width digits
        u"30期5码热码",
        u"30期3码",
        u"30期热码",
        u"3码热码",
        u"30期3码温码",
        u"30期3码热码热码",
        u"30期3码热码 ",
        u" 30期3码热码",
        u"30 期3码热码",
        u"30期4码冷",
        u"缩水：30期3码热码",
    };
    for (const char16_t* text : refused) {
        const QString typed = QString::fromUtf16(text);
        EXPECT_FALSE(read_selection_rule(typed).has_value()) << typed.toStdString();
    }
}

TEST(TrackedRuleTest, NamesAFilterRuleByItsFilterAndASelectionRuleByItsText) {
    // The third field holds either rule type; a filter rule shows its name behind 缩水：.
    FrozenRule filter{1, LotteryKind::P3, FilterRule{QStringLiteral("和值10-17"), {}}, 26100, {}};
    EXPECT_EQ(frozen_rule_text(filter), QStringLiteral("缩水：和值10-17"));
    FrozenRule selection{2, LotteryKind::D3, SelectionRule{100, CodeMode::Four, true}, 2026100, {}};
    EXPECT_EQ(frozen_rule_text(selection), QStringLiteral("100期4码冷码"));
}

}  // namespace
}  // namespace dc
