// The back-test engine: its counts and invariants, and agreement with the plain recount on
// many small random tables.

#include <gtest/gtest.h>

#include <random>

#include "mode_validation.h"
#include "reference_validation.h"
#include "support/validation_fixtures.h"
#include "validation/validation_engine.h"

namespace dc {
namespace {

using test::PlainReport;

DrawTable uniform_table(LotteryKind kind, int rows, unsigned seed) {
    std::mt19937 random(seed);
    return test::random_validation_table({kind, rows, 10}, random);
}

void expect_all_totals(const ValidationReport& report, std::int64_t total) {
    for (CodeMode m : all_code_modes)
        for (int w = 0; w < 3; ++w) {
            EXPECT_EQ(report.statistics.at(m, w).total, total);
            ASSERT_TRUE(report.cold_statistics);
            EXPECT_EQ(report.cold_statistics->at(m, w).total, total);
        }
}

TEST(ValidationEngine, FullWindowsWhenTheHistoryIsLongEnough) {
    const DrawTable table = uniform_table(LotteryKind::D3, 1000, 1);
    const ValidationReport report = perform_historical_validation(table, LotteryKind::D3, 300, true);
    ASSERT_EQ(report.results.size(), 300u);
    for (std::size_t i = 0; i < report.results.size(); ++i) {
        EXPECT_EQ(report.results[i].issue, table.row(i).issue());
        EXPECT_FALSE(report.results[i].validations.empty());
    }
    expect_all_totals(report, 300);
}

TEST(ValidationEngine, WholeHistoryLeavesOutTheOldestAndCountsFromTheTenth) {
    const int rows = 40;
    const DrawTable table = uniform_table(LotteryKind::P5, rows, 2);
    const ValidationReport report = perform_historical_validation(table, LotteryKind::P5, rows, true);
    ASSERT_EQ(report.results.size(), static_cast<std::size_t>(rows - 1));
    for (int i = 0; i < rows - 1; ++i)
        EXPECT_EQ(report.results[i].validations.empty(), i >= rows - 10) << "draw " << i;
    expect_all_totals(report, rows - 10);
    EXPECT_EQ(report.results.front().codes.size(), 5);
}

TEST(ValidationEngine, HitsNeverExceedTotalsAndFourCodesHitAtLeastAsOften) {
    const DrawTable table = uniform_table(LotteryKind::D3, 600, 3);
    const ValidationReport report = perform_historical_validation(table, LotteryKind::D3, 600, true);
    for (const HitStatistics* statistics : {&report.statistics, &*report.cold_statistics})
        for (int w = 0; w < 3; ++w) {
            EXPECT_LE(statistics->at(CodeMode::Four, w).hit, statistics->at(CodeMode::Four, w).total);
            EXPECT_GE(statistics->at(CodeMode::Four, w).hit, statistics->at(CodeMode::Three, w).hit);
        }
    // The three-code selection is the prefix of the four-code one, so a three-code hit
    // always comes with a four-code hit.
    for (const DrawValidation& draw : report.results) {
        if (draw.validations.empty())
            continue;
        for (int w = 0; w < 3; ++w)
            for (SelectionKind kind : {SelectionKind::Hot, SelectionKind::Cold})
                if (draw.validations.hit(kind, w, CodeMode::Three)) {
                    EXPECT_TRUE(draw.validations.hit(kind, w, CodeMode::Four));
                }
    }
}

TEST(ValidationEngine, ShortTables) {
    for (int rows : {1, 2, 10, 11}) {
        SCOPED_TRACE(rows);
        const DrawTable table = uniform_table(LotteryKind::D3, rows, 4);
        const ValidationReport report = perform_historical_validation(table, LotteryKind::D3, 300, true);
        EXPECT_EQ(report.results.size(), static_cast<std::size_t>(rows - 1));
        expect_all_totals(report, rows > 10 ? rows - 10 : 0);
    }
}

TEST(ValidationEngine, TenEarlierDrawsMakeThreeEqualWindows) {
    const DrawTable table = uniform_table(LotteryKind::D3, 11, 5);
    const ValidationReport report = perform_historical_validation(table, LotteryKind::D3, 1, true);
    ASSERT_EQ(report.results.size(), 1u);
    const DrawValidations& v = report.results[0].validations;
    ASSERT_FALSE(v.empty());
    for (int w = 1; w < 3; ++w)
        for (CodeMode m : all_code_modes)
            EXPECT_EQ(test::mode_validation(v, w, m), test::mode_validation(v, 0, m));
}

TEST(ValidationEngine, ColdPartsExistOnlyWhenAskedFor) {
    const DrawTable table = uniform_table(LotteryKind::D3, 30, 6);
    const ValidationReport hot_only = perform_historical_validation(table, LotteryKind::D3, 5);
    EXPECT_FALSE(hot_only.cold_statistics);
    const test::ModeValidation mode = test::mode_validation(hot_only.results[0].validations, 0, CodeMode::Three);
    EXPECT_FALSE(mode.cold_codes);
    EXPECT_FALSE(mode.cold_hit);
    EXPECT_EQ(mode.hot_codes.size(), 3u);

    const ValidationReport with_cold = perform_historical_validation(table, LotteryKind::D3, 5, true);
    ASSERT_TRUE(with_cold.cold_statistics);
    const test::ModeValidation cold = test::mode_validation(with_cold.results[0].validations, 2, CodeMode::Four);
    EXPECT_TRUE(cold.cold_codes);
    EXPECT_TRUE(cold.cold_hit);
}

TEST(ValidationEngine, PositionWithoutUsableValuesHasNoSelectionAndMisses) {
    // 十位 is missing in every earlier draw: the draw is still counted, and misses.
    std::vector<test::DigitFields> rows{{"1", "2", "3"}};
    for (int i = 0; i < 12; ++i)
        rows.push_back({"1", "-", "3"});
    const DrawTable table = test::table_from_digits(LotteryKind::D3, rows);
    const ValidationReport report = perform_historical_validation(table, LotteryKind::D3, 1, true);
    const test::ModeValidation mode = test::mode_validation(report.results[0].validations, 0, CodeMode::Four);
    EXPECT_EQ(test::selection_text(mode.hot_codes[0]), "1");
    EXPECT_EQ(mode.hot_codes[1].size, 0);
    EXPECT_FALSE(mode.hit);
    EXPECT_FALSE(*mode.cold_hit);
    EXPECT_EQ(report.statistics.at(CodeMode::Four, 0).total, 1);
}

TEST(ValidationEngine, FifthPositionDecidesP5Verdicts) {
    // First four digits always 1, the fifth always 0 before the draw: a drawn 5 misses.
    std::vector<test::DigitFields> rows{{"1", "1", "1", "1", "5"}};
    for (int i = 0; i < 10; ++i)
        rows.push_back({"1", "1", "1", "1", "0"});
    const DrawTable table = test::table_from_digits(LotteryKind::P5, rows);
    const ValidationReport report = perform_historical_validation(table, LotteryKind::P5, 1, true);
    const DrawValidations& v = report.results[0].validations;
    EXPECT_FALSE(v.hit(SelectionKind::Hot, 0, CodeMode::Four));
    EXPECT_EQ(test::selection_text(v.selection(SelectionKind::Hot, 0, CodeMode::Four, 4)), "0");
    EXPECT_EQ(report.statistics.at(CodeMode::Four, 2).hit, 0);
}

// Agreement with the plain recount, over many small random tables with few distinct
// digits (ties everywhere), odd values, missing window values, windows cut short by the
// table's start, and both kinds of digit layout.
struct AgreementCase {
    LotteryKind kind;
    int max_rows;
    int tables;
};

void PrintTo(const AgreementCase& c, std::ostream* out) {
    *out << kind_text(c.kind).toStdString() << " up to " << c.max_rows << " rows";
}

class EngineAgreement : public testing::TestWithParam<AgreementCase> {};

TEST_P(EngineAgreement, EqualsThePlainRecount) {
    const AgreementCase c = GetParam();
    std::mt19937 random(static_cast<unsigned>(c.max_rows) * 31 + static_cast<unsigned>(c.kind));
    for (int t = 0; t < c.tables; ++t) {
        test::RandomTableShape shape;
        shape.kind = c.kind;
        shape.rows = std::uniform_int_distribution<int>(1, c.max_rows)(random);
        shape.distinct_digits = std::uniform_int_distribution<int>(1, 4)(random);
        shape.odd_value_rate = t % 3 == 0 ? 0.05 : 0.0;
        const auto periods = std::uniform_int_distribution<std::int64_t>(1, shape.rows + 3)(random);
        // Missing values only where no draw is examined: an examined draw must be whole.
        shape.missing_rate = t % 2 == 0 ? 0.15 : 0.0;
        shape.missing_from = static_cast<int>(periods);
        const DrawTable table = test::random_validation_table(shape, random);
        const bool cold = t % 4 != 1;
        SCOPED_TRACE(testing::Message() << "table " << t << ", rows " << shape.rows << ", periods " << periods
                                        << ", cold " << cold);

        const auto plain = test::plain_validation(table, c.kind, periods, cold);
        ASSERT_TRUE(std::holds_alternative<PlainReport>(plain));
        const PlainReport expected = std::get<PlainReport>(plain);
        const PlainReport actual = test::to_plain(perform_historical_validation(table, c.kind, periods, cold));
        ASSERT_EQ(actual.results.size(), expected.results.size());
        for (std::size_t i = 0; i < expected.results.size(); ++i)
            ASSERT_EQ(actual.results[i], expected.results[i]) << "draw index " << i;
        ASSERT_EQ(actual.statistics, expected.statistics);
        ASSERT_EQ(actual.cold_statistics, expected.cold_statistics);
    }
}

// Every window full of one digit: while a window slides, the entering row is counted
// before the oldest leaves, so a digit briefly occurs once more than the window holds.
// Every window selects 7 whatever rows it holds, so this cannot tell where one thread's
// stretch of draws ends; the case below can.
TEST(EngineAgreementEdge, WindowsFullOfOneDigitEqualThePlainRecount) {
    for (const LotteryKind kind : {LotteryKind::D3, LotteryKind::P5}) {
        SCOPED_TRACE(kind_text(kind).toStdString());
        const std::vector<test::DigitFields> rows(700, test::DigitFields(position_count(kind), QStringLiteral("7")));
        const DrawTable table = test::table_from_digits(kind, rows);
        const auto periods = static_cast<std::int64_t>(rows.size());
        const auto plain = test::plain_validation(table, kind, periods, true);
        ASSERT_TRUE(std::holds_alternative<PlainReport>(plain));
        const PlainReport expected = std::get<PlainReport>(plain);
        const PlainReport actual = test::to_plain(perform_historical_validation(table, kind, periods, true));
        ASSERT_EQ(actual.results, expected.results);
        ASSERT_EQ(actual.statistics, expected.statistics);
        ASSERT_EQ(actual.cold_statistics, expected.cold_statistics);
    }
}

// A run long enough for three stretches of about a thousand draws, the two threads taking
// them in turn, over varied digits: every stretch must be counted, each from windows
// filled for its own newest draw.
TEST(EngineAgreementEdge, ARunOfSeveralStretchesEqualsThePlainRecount) {
    std::mt19937 random(2048);
    const DrawTable table = test::random_validation_table({LotteryKind::D3, 2600, 10}, random);
    const std::int64_t periods = 2600;  // 2,590 counted draws: more than two stretches
    const auto plain = test::plain_validation(table, LotteryKind::D3, periods, true);
    ASSERT_TRUE(std::holds_alternative<PlainReport>(plain));
    const PlainReport expected = std::get<PlainReport>(plain);
    const PlainReport actual = test::to_plain(perform_historical_validation(table, LotteryKind::D3, periods, true));
    ASSERT_EQ(actual.results.size(), expected.results.size());
    for (std::size_t i = 0; i < expected.results.size(); ++i)
        ASSERT_EQ(actual.results[i], expected.results[i]) << "draw index " << i;
    ASSERT_EQ(actual.statistics, expected.statistics);
    ASSERT_EQ(actual.cold_statistics, expected.cold_statistics);
}

INSTANTIATE_TEST_SUITE_P(Random, EngineAgreement,
                         testing::Values(AgreementCase{LotteryKind::D3, 40, 300},
                                         AgreementCase{LotteryKind::P5, 40, 300},
                                         AgreementCase{LotteryKind::P3, 130, 40},
                                         AgreementCase{LotteryKind::D3, 420, 8},
                                         AgreementCase{LotteryKind::P5, 420, 8}));

}  // namespace
}  // namespace dc
