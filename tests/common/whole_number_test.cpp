/*
 * Checks two readers of 64-bit integers. The one for typed text is lenient and tells valid,
 * out-of-range and not-whole entries apart, which a table of cases drives through one
 * parameterised test. The plain one only accepts or refuses, so "1_000" is 1000 to the first and
 * refused by the second.
 */
#include "common/whole_number.h"

#include <QString>
#include <gtest/gtest.h>

#include <limits>

namespace dc {
namespace {

using Status = WholeNumber::Status;

struct EntryCase {
    const char16_t* text;
    Status status;
    // For an out-of-range entry this is the limit it was clamped to; for text that is not a whole
    // number it is ignored.
    std::int64_t value;
};

class WholeNumberEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(WholeNumberEntry, ReadsTypedText) {
    const EntryCase& c = GetParam();
    const WholeNumber result = parse_whole_number(QStringView(c.text));
    EXPECT_EQ(result.status, c.status) << QString::fromUtf16(c.text).toStdString();
    // The value is compared for out-of-range entries too, so the clamping is part of what is
    // tested.
    if (c.status != Status::NotWhole) {
        EXPECT_EQ(result.value, c.value) << QString::fromUtf16(c.text).toStdString();
    }
}

// The limits appear both as valid values and as clamped ones: 9223372036854775807 is valid, one
// more gives the same value as out of range, and only the status separates them.
constexpr auto max64 = std::numeric_limits<std::int64_t>::max();
constexpr auto min64 = std::numeric_limits<std::int64_t>::min();

// A single underscore is accepted between digits, as in "1_0_0" for 100, but not doubled, leading,
// trailing or right after a sign.
INSTANTIATE_TEST_SUITE_P(
    Table, WholeNumberEntry,
    ::testing::Values(EntryCase{u"30", Status::Valid, 30}, EntryCase{u"030", Status::Valid, 30},
                      EntryCase{u"+30", Status::Valid, 30}, EntryCase{u"-5", Status::Valid, -5},
                      EntryCase{u"0", Status::Valid, 0}, EntryCase{u"1_000", Status::Valid, 1000},
                      EntryCase{u"1_0_0", Status::Valid, 100},
                      EntryCase{u"１２０", Status::Valid, 120},               // full-width digits
                      EntryCase{u"٣٠", Status::Valid, 30},                    // Arabic-Indic digits
                      EntryCase{u"\U0001D7D1\U0001D7CE", Status::Valid, 30},  // mathematical digits, outside the BMP
                      EntryCase{u"\u3000 42\t\n", Status::Valid, 42},         // white space around, U+3000 included
                      EntryCase{u"\u00a07", Status::Valid, 7}, EntryCase{u"9223372036854775807", Status::Valid, max64},
                      EntryCase{u"-9223372036854775808", Status::Valid, min64},
                      EntryCase{u"9223372036854775808", Status::OutOfRange, max64},
                      EntryCase{u"99999999999999999999999", Status::OutOfRange, max64},
                      EntryCase{u"-99999999999999999999999", Status::OutOfRange, min64},
                      EntryCase{u"", Status::NotWhole, 0}, EntryCase{u"   ", Status::NotWhole, 0},
                      EntryCase{u"30.0", Status::NotWhole, 0}, EntryCase{u"3e2", Status::NotWhole, 0},
                      EntryCase{u"1,000", Status::NotWhole, 0}, EntryCase{u"1__000", Status::NotWhole, 0},
                      EntryCase{u"_1", Status::NotWhole, 0}, EntryCase{u"1_", Status::NotWhole, 0},
                      EntryCase{u"+_1", Status::NotWhole, 0}, EntryCase{u"30期", Status::NotWhole, 0},
                      EntryCase{u"+", Status::NotWhole, 0}, EntryCase{u"--1", Status::NotWhole, 0},
                      EntryCase{u"3 0", Status::NotWhole, 0},
                      EntryCase{u"²", Status::NotWhole, 0},  // a superscript has a digit value but is no decimal digit
                      EntryCase{u"abc", Status::NotWhole, 0}));

TEST(PlainInteger, AcceptsOnlySignAndDigits) {
    std::int64_t value = 0;
    EXPECT_TRUE(parse_plain_integer(u"2004001", value));
    EXPECT_EQ(value, 2004001);
    EXPECT_TRUE(parse_plain_integer(u"+12", value));
    EXPECT_EQ(value, 12);
    EXPECT_TRUE(parse_plain_integer(u"-3", value));
    EXPECT_EQ(value, -3);
    // The twenty nines are well formed but exceed 64 bits, and get the same plain refusal as
    // malformed text. The value left after a refusal is not checked.
    for (const char16_t* bad : {u"", u"+", u"1_000", u"12a", u"1.0", u"99999999999999999999"})
        EXPECT_FALSE(parse_plain_integer(QStringView(bad), value)) << QString::fromUtf16(bad).toStdString();
}

}  // namespace
}  // namespace dc
