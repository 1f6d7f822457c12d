// The back-test's failures on unusable digits: where it stops, what it names, and the
// digits it never reads.

#include <gtest/gtest.h>

#include <random>

#include "common/compass_error.h"
#include "reference_validation.h"
#include "support/validation_fixtures.h"
#include "validation/validation_engine.h"

namespace dc {
namespace {

using test::PlainFailure;
using test::PlainReport;

// An unusable digit fails the whole call, and the description names the draw and
// position where the plain back-test stopped.
TEST(ValidationEngine, FailsWhereThePlainBackTestStops) {
    // A fixed seed makes the tables repeat from run to run with the same standard library.
    std::mt19937 random(77);
    int failures = 0;
    for (int t = 0; t < 200; ++t) {
        const LotteryKind kind = t % 2 == 0 ? LotteryKind::D3 : LotteryKind::P5;
        // Up to 60 rows gives tables too short for any window as well as tables with many counted
        // draws; the period count never exceeds the rows present.
        const int rows = std::uniform_int_distribution<int>(1, 60)(random);
        const auto periods = std::uniform_int_distribution<std::int64_t>(1, rows)(random);
        std::vector<test::DigitFields> digits;
        for (int r = 0; r < rows; ++r) {
            test::DigitFields fields;
            for (int p = 0; p < position_count(kind); ++p) {
                // Three rolls in 200 give an unusable field, about 1.5% each. The others become 0,
                // 1 or 2, so ties are frequent and a four-digit selection finds at most three
                // distinct digits.
                const int roll = std::uniform_int_distribution<int>(0, 199)(random);
                // P5's text positions cannot be missing; anything not whole stops the run.
                fields.append(roll == 0   ? QStringLiteral("-")
                              : roll == 1 ? QStringLiteral("1e300")
                              : roll == 2 ? QStringLiteral("x")
                                          : QString::number(roll % 3));
            }
            digits.push_back(fields);
        }
        const DrawTable table = test::table_from_digits(kind, digits);
        SCOPED_TRACE(testing::Message() << "table " << t);
        const auto plain = test::plain_validation(table, kind, periods, true);
        // With no unusable digit in reach, both back-tests must agree on the whole report: issues,
        // codes, selections, verdicts and statistics, cold ones included.
        if (std::holds_alternative<PlainReport>(plain)) {
            EXPECT_EQ(test::to_plain(perform_historical_validation(table, kind, periods, true)),
                      std::get<PlainReport>(plain));
            continue;
        }
        ++failures;
        const PlainFailure where = std::get<PlainFailure>(plain);
        try {
            perform_historical_validation(table, kind, periods, true);
            // Reached only when the engine returns normally although the plain back-test stopped.
            ADD_FAILURE() << "no failure";
        } catch (const CompassError& error) {
            // Only the draw and position are matched, for example 第2024099期十位, because the rest of
            // the sentence depends on whether the digit is missing or not a whole number.
            const QString named =
                QStringLiteral("第%1期%2").arg(where.issue).arg(digit_positions(kind)[where.position]);
            EXPECT_TRUE(error.description().contains(named)) << error.description().toStdString();
        }
    }
    EXPECT_GT(failures, 20);  // the table mix does exercise the failure path
}

struct FailureCase {
    // Becomes the suffix of the test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    LotteryKind kind;
    std::vector<test::DigitFields> rows;  // newest first; issues 2024100, 2024099, …
    std::int64_t periods;
    QString description;  // empty: the run succeeds
};

// Keeps head as the newest rows and adds ordinary older rows up to total: two head rows with a
// total of 20 get 18 more. A head already that long is returned unchanged.
std::vector<test::DigitFields> with_history(LotteryKind kind, std::vector<test::DigitFields> head, int total) {
    const test::DigitFields plain =
        kind == LotteryKind::P5 ? test::DigitFields{"1", "2", "3", "4", "5"} : test::DigitFields{"1", "2", "3"};
    while (static_cast<int>(head.size()) < total)
        head.push_back(plain);
    return head;
}

class UnusableDigit : public testing::TestWithParam<FailureCase> {};

// Cold digits are requested in both branches. Unlike the random test, this one compares the
// complete description, so the wording and the quoted field text are fixed too.
TEST_P(UnusableDigit, FailsNamingTheDrawOrIsSkipped) {
    const FailureCase& c = GetParam();
    const DrawTable table = test::table_from_digits(c.kind, c.rows);
    if (c.description.isEmpty()) {
        EXPECT_NO_THROW(perform_historical_validation(table, c.kind, c.periods, true));
        return;
    }
    try {
        perform_historical_validation(table, c.kind, c.periods, true);
        ADD_FAILURE() << "no failure";
    } catch (const CompassError& error) {
        EXPECT_EQ(error.description(), c.description);
    }
}

// The same missing digit fails in an examined draw (ExaminedMissing) but is skipped inside a
// window (WindowMissingIsSkipped), whereas a value that is not whole fails in both places. The
// period count decides which applies: with 2, rows 0 and 1 are examined and row 2 is read only as
// part of a window.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableDigit,
    testing::Values(
        FailureCase{"ExaminedMissing", LotteryKind::D3,
                    with_history(LotteryKind::D3, {{"1", "2", "3"}, {"1", "-", "3"}}, 20), 5,
                    QStringLiteral("第2024099期十位的开奖号码缺失")},
        FailureCase{"ExaminedP5Text", LotteryKind::P5, with_history(LotteryKind::P5, {{"1", "2", "3", "x", "5"}}, 20),
                    5, QStringLiteral("第2024100期第四位的开奖号码“x”不是可用的整数")},
        // The oldest draw is read too, although it is then left out.
        FailureCase{"OldestExaminedMissing", LotteryKind::D3,
                    with_history(LotteryKind::D3, {{"1", "2", "3"}, {"-", "2", "3"}}, 2), 2,
                    QStringLiteral("第2024099期百位的开奖号码缺失")},
        FailureCase{"WindowMissingIsSkipped", LotteryKind::D3,
                    with_history(LotteryKind::D3, {{"1", "2", "3"}, {"1", "2", "3"}, {"1", "-", "3"}}, 20), 2, ""},
        FailureCase{
            "WindowNotWhole", LotteryKind::P5,
            with_history(LotteryKind::P5,
                         {{"1", "2", "3", "4", "5"}, {"1", "2", "3", "4", "5"}, {"1", "2", "3", "4", "5.5"}}, 20),
            2, QStringLiteral("第2024098期第五位的开奖号码“5.5”不是可用的整数")},
        FailureCase{"AbsurdNumberInWindow", LotteryKind::D3,
                    with_history(LotteryKind::D3, {{"1", "2", "3"}, {"1", "2", "3"}, {"1e300", "2", "3"}}, 20), 1,
                    QStringLiteral("第2024098期百位的开奖号码“1e300”不是可用的整数")},
        // Beyond every window of the examined draws: never read.
        FailureCase{"BeyondTheWindows", LotteryKind::P5,
                    [] {
                        // Five periods examine rows 0 to 4, and the longest window of row 4 covers
                        // the 300 rows from 5 to 304. Row 305 is therefore the first one out of
                        // reach, and 320 rows make sure it exists.
                        auto rows = with_history(LotteryKind::P5, {}, 320);
                        rows[305][3] = "x";
                        return rows;
                    }(),
                    5, ""},
        // Draws with fewer than ten earlier draws gather no window.
        FailureCase{"BehindAnUncountedDraw", LotteryKind::P5,
                    with_history(LotteryKind::P5, {{"1", "2", "3", "4", "5"}, {"1", "2", "3", "4", "x"}}, 2), 1, ""}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dc
