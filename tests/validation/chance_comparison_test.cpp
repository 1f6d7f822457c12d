#include "validation/chance_comparison.h"
#include "stats/chance/poisson_binomial.h"
#include "support/draw_fixture.h"
#include "validation/backtest.h"
#include "validation/chance_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace dc {
namespace {

// ---- The exact distribution of the hits of a random pick ------------------------------

struct TailCase {
    const char* name;
    std::vector<double> probabilities;
    // The observed number of hits; both tails below include it, so together they can exceed 1.
    std::int64_t k;
    double at_most;
    double at_least;
    // Twice the smaller tail, capped at 1. For k=1 of four halves that is 2 · 5/16 = 10/16; for
    // k=2 it would be 22/16 and becomes 1.
    double p_value;
};

TEST(PoissonBinomial, TailsWorkedByHand) {
    const std::vector<double> halves(4, 0.5);  // the binomial(4, 1/2): 1, 4, 6, 4, 1 sixteenths
    // The certain and empty cases pin the limits: an impossible count has p = 0, while with no
    // draws the only possible count, 0, has p = 1.
    const TailCase cases[] = {
        {"binomial k=0", halves, 0, 1.0 / 16, 1.0, 2.0 / 16},
        {"binomial k=1", halves, 1, 5.0 / 16, 15.0 / 16, 10.0 / 16},
        {"binomial k=2", halves, 2, 11.0 / 16, 11.0 / 16, 1.0},
        {"binomial k=4", halves, 4, 1.0, 1.0 / 16, 2.0 / 16},
        // Certain outcomes: two sure hits and one impossible one.
        {"certain k=2", {1.0, 1.0, 0.0}, 2, 1.0, 1.0, 1.0},
        {"certain k=1", {1.0, 1.0, 0.0}, 1, 0.0, 1.0, 0.0},
        {"certain k=3", {1.0, 1.0, 0.0}, 3, 1.0, 0.0, 0.0},
        {"never k=0", {0.0, 0.0}, 0, 1.0, 1.0, 1.0},
        {"no draws", {}, 0, 1.0, 1.0, 1.0},
        // Unequal chances: P(X=0) = 0.9·0.8 = 0.72, P(X=2) = 0.1·0.2 = 0.02.
        {"unequal k=2", {0.1, 0.2}, 2, 1.0, 0.02, 0.04},
        {"unequal k=0", {0.1, 0.2}, 0, 0.72, 1.0, 1.0},
    };
    for (const TailCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PoissonBinomialTails tails = poisson_binomial_tails(c.probabilities, c.k);
        EXPECT_NEAR(tails.at_most, c.at_most, 1e-12);
        EXPECT_NEAR(tails.at_least, c.at_least, 1e-12);
        EXPECT_NEAR(poisson_binomial_two_sided_p(c.probabilities, c.k), c.p_value, 1e-12);
    }
}

// ---- e(i) of one draw -------------------------------------------------------------------

DigitSelection selection_of(std::initializer_list<std::int64_t> digits) {
    DigitSelection selection;
    // The size doubles as the write index, so digits keep the order given. That order matters,
    // because three-code mode looks at the first three only.
    for (std::int64_t digit : digits)
        selection.digits[static_cast<std::size_t>(selection.size++)] = digit;
    return selection;
}

// The chance is the product over the positions of the usable digits divided by 10, since each
// drawn digit is taken as equally likely.
TEST(ChanceOfSelection, CountsOnlyTheDigitsZeroToNineThatWereSelected) {
    struct Case {
        const char* name;
        std::vector<DigitSelection> four_codes;  // per position
        double three_codes;
        double four_codes_chance;
    };
    // In "not digits" the first position offers 10, 2, -1, 3. Three codes are cut off first and
    // then filtered, leaving only 2, hence 0.1; four codes leave 2 and 3, hence 0.2. A position
    // without digits makes the whole product 0.
    const Case cases[] = {
        {"full", {selection_of({1, 2, 3, 4}), selection_of({5, 6, 7, 8}), selection_of({0, 9, 8, 7})}, 0.027, 0.064},
        {"short", {selection_of({1, 2}), selection_of({5}), selection_of({0, 9, 8})}, 0.2 * 0.1 * 0.3, 0.2 * 0.1 * 0.3},
        {"not digits",
         {selection_of({10, 2, -1, 3}), selection_of({5, 6, 7}), selection_of({0, 9, 8, 7})},
         0.1 * 0.3 * 0.3,
         0.2 * 0.3 * 0.4},
        {"empty position", {selection_of({1, 2, 3, 4}), DigitSelection{}, selection_of({0, 9, 8, 7})}, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawValidations validations(3, false);
        // One stored selection of up to four digits per position serves both modes, so nothing is
        // set again between the two checks.
        for (int p = 0; p < 3; ++p)
            validations.set_selection(SelectionKind::Hot, 0, p, c.four_codes[static_cast<std::size_t>(p)]);
        EXPECT_DOUBLE_EQ(chance_of_selection(validations, SelectionKind::Hot, 0, CodeMode::Three, 3), c.three_codes);
        EXPECT_DOUBLE_EQ(chance_of_selection(validations, SelectionKind::Hot, 0, CodeMode::Four, 3),
                         c.four_codes_chance);
    }
}

// ---- The rows of a run ------------------------------------------------------------------

ValidationRun run_on(const DrawTable& table, LotteryKind kind, std::int64_t periods, bool cold) {
    // Returned by value because the outcome is a temporary that ends with this statement. The run
    // is dereferenced unchecked, so callers must pass a table that yields one.
    return *run_backtest({kind, periods, cold}, table).run;
}

// Twelve draws of 111: each counted draw's every window selects only the digit 1 at each
// position (no padding), so e = 0.1³ = 0.001 and every counted draw hits. Two draws have
// ten earlier ones.
TEST(ChanceComparison, RowsOfASmallTableWorkedByHand) {
    const DrawTable table = test::table_of(LotteryKind::D3, QStringList(12, QStringLiteral("111")));
    const ChanceComparison comparison = compare_with_chance(run_on(table, LotteryKind::D3, 12, true));

    EXPECT_EQ(chance_heading(comparison), QStringLiteral("3D\u3000验证12期，计入统计2期"));
    ASSERT_EQ(comparison.rows.size(), 12u);
    const char* names[] = {"热码3码", "热码4码", "冷码3码", "冷码4码"};
    for (std::size_t r = 0; r < comparison.rows.size(); ++r) {
        const ChanceRow& row = comparison.rows[r];
        SCOPED_TRACE(r);
        // P(two hits) = 0.001²; the chance of a result at least as extreme is 1e-6, doubled.
        // Twelve equal p-values: Holm multiplies each by 12.
        EXPECT_EQ(chance_table_cells(row), (QStringList{QStringLiteral("%1期").arg(std::array{30, 100, 300}[r / 4]),
                                                        QString::fromUtf8(names[r % 4]), "2", "2", "100.00%", "0.10%",
                                                        "0.00", "1000.00", "<0.0001", "<0.0001", "显著高于随机"}));
        EXPECT_NEAR(row.p_value, 2e-6, 1e-15);
        EXPECT_NEAR(row.holm_p, 24e-6, 12e-15);
    }
}

TEST(ChanceComparison, WithoutCountedDrawsEveryRowSaysNothingIsKnown) {
    const DrawTable table = test::table_of(LotteryKind::P5, QStringList(8, QStringLiteral("12345")));
    const ChanceComparison comparison = compare_with_chance(run_on(table, LotteryKind::P5, 8, false));
    ASSERT_EQ(comparison.rows.size(), 6u) << "without cold codes: 热码3码 and 热码4码 per window";
    for (const ChanceRow& row : comparison.rows)
        EXPECT_EQ(chance_table_cells(row).mid(2),
                  (QStringList{"0", "0", "0.00%", "0.00%", "0.00", "—", "1.0000", "1.0000", "与随机无显著差异"}));
}

// Significant below 0.05 only: a corrected p of exactly 0.05 is no difference, whichever
// way the hits lie; just under it the verdict follows the hits against their expectation.
TEST(ChanceComparison, VerdictAtTheSignificanceLevel) {
    struct Case {
        std::int64_t hits;
        double holm_p;
        const char* verdict;
    };
    const Case cases[] = {
        {20, 0.05, "与随机无显著差异"},
        {0, 0.05, "与随机无显著差异"},
        {20, 0.049999, "显著高于随机"},
        {0, 0.049999, "显著低于随机"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holm_p);
        ChanceRow row{30, SelectionKind::Hot, CodeMode::Three, 100, c.hits, 10.0, 0.01, c.holm_p};
        EXPECT_EQ(chance_table_cells(row).mid(8), (QStringList{"0.0100", "0.0500", QString::fromUtf8(c.verdict)}));
    }
}

// The hits and counts are the run's own statistics, for every window and selection.
TEST(ChanceComparison, HitsAndCountsAreThoseOfTheRunsStatistics) {
    for (LotteryKind kind : all_lottery_kinds) {
        SCOPED_TRACE(kind_text(kind).toStdString());
        const DrawTable table = test::random_table(kind, 400, 17);
        const ValidationRun run = run_on(table, kind, 400, true);
        const ChanceComparison comparison = compare_with_chance(run);
        for (const ChanceRow& row : comparison.rows) {
            // Turns the window length back into its index, by which the statistics are addressed.
            const int w = static_cast<int>(std::find(analysis_periods.begin(), analysis_periods.end(), row.window) -
                                           analysis_periods.begin());
            // The cold statistics may be dereferenced only because the run above was made with
            // cold codes.
            const HitStatistics& statistics =
                row.selection == SelectionKind::Hot ? run.results.statistics : *run.results.cold_statistics;
            EXPECT_EQ(row.counted, statistics.at(row.code_mode, w).total);
            EXPECT_EQ(row.hits, statistics.at(row.code_mode, w).hit);
            EXPECT_GT(row.expected_hits, 0.0);
            EXPECT_GE(row.p_value, 0.0);
            EXPECT_LE(row.p_value, 1.0);
        }
        // One moving point per counted draw from the hundredth on, oldest first.
        for (const auto& points : comparison.moving_rates) {
            // 400 draws leave 390 counted ones, and a moving window of 100 then gives 390 - 100 +
            // 1 = 291 points.
            ASSERT_EQ(points.size(), static_cast<std::size_t>(comparison.counted - moving_window + 1));
            EXPECT_LT(points.front().issue, points.back().issue);
        }
    }
}

}  // namespace
}  // namespace dc
