// The comparison with chance on a back-test whose results are set by hand, so that its
// rows go every way: above chance, below chance, and a raw p-value under 0.05 that Holm's
// correction takes back.

#include "validation/chance_comparison.h"
#include "validation/chance_table.h"
#include "validation/validation_run.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace dc {
namespace {

// A 3D run with cold codes: two oldest draws with too few earlier ones (not counted), then
// 99 counted draws, issues 2024001 upwards. In every counted draw each window's hot and
// cold selections hold four digits 0-9 at each of the three positions, so e = 0.3³ =
// 0.027 for three codes and 0.4³ = 0.064 for four, and every row is a binomial B(99, e).
constexpr std::int64_t first_issue = 2024001;
constexpr int uncounted_draws = 2;
constexpr int counted_draws = 99;

// The hits of one window's selection: counted draw c (0 = the oldest counted) hits with
// three codes when c = 10·j for j < three, and with four codes then and also when
// c = 10·j + 5 for j < four - three, so the three-code hits are among the four-code ones.
struct Hits {
    int three;
    int four;
};
// Per window (30, 100, 300): hot, then cold.
constexpr std::array<std::array<Hits, 2>, 3> fixture_hits{{
    {{{10, 12}, {2, 6}}},
    {{{1, 4}, {6, 8}}},
    {{{3, 7}, {0, 0}}},
}};

bool hits_three(int c, Hits hits) {
    return c % 10 == 0 && c / 10 < hits.three;
}

bool hits_four(int c, Hits hits) {
    return hits_three(c, hits) || (c % 10 == 5 && c / 10 < hits.four - hits.three);
}

DigitSelection selection_of(std::initializer_list<std::int64_t> digits) {
    DigitSelection selection;
    for (std::int64_t digit : digits)
        selection.digits[static_cast<std::size_t>(selection.size++)] = digit;
    return selection;
}

// Counted draw c; `hot` at every position of every window's hot selection.
DrawValidations counted_draw(int c, const DigitSelection& hot) {
    DrawValidations validations(3, true);
    for (int w = 0; w < analysis_period_count; ++w) {
        for (int p = 0; p < 3; ++p) {
            validations.set_selection(SelectionKind::Hot, w, p, hot);
            validations.set_selection(SelectionKind::Cold, w, p, selection_of({6, 7, 8, 9}));
        }
        for (SelectionKind kind : {SelectionKind::Hot, SelectionKind::Cold}) {
            const Hits hits = fixture_hits[static_cast<std::size_t>(w)][static_cast<std::size_t>(kind)];
            validations.set_hit(kind, w, CodeMode::Three, hits_three(c, hits));
            validations.set_hit(kind, w, CodeMode::Four, hits_four(c, hits));
        }
    }
    return validations;
}

// The fixture, and after it `newer_draws` counted draws that hit nothing and whose hot
// selections hold two digits 0-9 at each position ({1, 2, 12, 13}: e = 0.2³ = 0.008).
ValidationRun mixed_run(int newer_draws = 0) {
    std::vector<DrawValidation> oldest_first;
    oldest_first.reserve(std::size_t{uncounted_draws} + std::size_t{counted_draws} +
                         static_cast<std::size_t>(newer_draws));
    for (int i = 0; i < uncounted_draws; ++i)
        oldest_first.push_back({first_issue + i, {}, {}});
    const int counted = counted_draws + newer_draws;
    for (int c = 0; c < counted; ++c) {
        const DigitSelection hot = c < counted_draws ? selection_of({1, 2, 3, 4}) : selection_of({1, 2, 12, 13});
        oldest_first.push_back({first_issue + uncounted_draws + c, {}, counted_draw(c, hot)});
    }
    ValidationRun run;
    run.kind = LotteryKind::D3;
    run.validation_periods = uncounted_draws + counted;
    run.validate_cold = true;
    run.results.results.assign(oldest_first.rbegin(), oldest_first.rend());
    return run;
}

struct ExpectedRow {
    QStringList cells;
    double p_value;
    double holm_p;
};

// E = 99 · 0.027 = 2.673 ("2.67", 2.70%) or 99 · 0.064 = 6.336 ("6.34", 6.40%). With
// B = B(99, e), p = min(1, 2 · min(P(B ≤ k), P(B ≥ k))):
//   30期 热码3码, k = 10: P(B ≥ 10) = 1 − Σ_{j<10} C(99, j) 0.027^j 0.973^(99−j) = 0.000359396
//   30期 热码4码, k = 12: P(B ≥ 12) = 0.0244037, p = 0.0488075, under 0.05 on its own
//   100期 冷码3码, k = 6: P(B ≥ 6) = 0.0520904, p = 0.104181
//   300期 冷码3码, k = 0: P(B = 0) = 0.973^99 = 0.0665535, p = 0.133107
//   300期 冷码4码, k = 0: P(B = 0) = 0.936^99 = 0.00143321, p = 0.00286641
// the others as far from the edge. Holm, the twelve raw p-values ascending, the i-th (from
// 1) times 13 − i, then the running maximum, capped at 1:
//   0.000718793 · 12 = 0.00862551   30期 热码3码   below 0.05, above chance
//   0.00286641 · 11 = 0.0315306     300期 冷码4码  below 0.05, below chance
//   0.0488075 · 10 = 0.488075       30期 热码4码   no longer significant
//   0.104181 · 9 = 0.937627         100期 冷码3码
//   0.133107 · 8 > 1, and 1 for the seven after it.
const ExpectedRow expected_rows[] = {
    {{"30期", "热码3码", "99", "10", "10.10%", "2.70%", "2.67", "3.74", "0.0007", "0.0086", "显著高于随机"},
     7.1879276870e-04,
     8.6255132244e-03},
    {{"30期", "热码4码", "99", "12", "12.12%", "6.40%", "6.34", "1.89", "0.0488", "0.4881", "与随机无显著差异"},
     4.8807466368e-02,
     4.8807466368e-01},
    {{"30期", "冷码3码", "99", "2", "2.02%", "2.70%", "2.67", "0.75", "0.9960", "1.0000", "与随机无显著差异"},
     9.9597902380e-01,
     1.0},
    {{"30期", "冷码4码", "99", "6", "6.06%", "6.40%", "6.34", "0.95", "1.0000", "1.0000", "与随机无显著差异"},
     1.0,
     1.0},
    {{"100期", "热码3码", "99", "1", "1.01%", "2.70%", "2.67", "0.37", "0.4988", "1.0000", "与随机无显著差异"},
     4.9877537783e-01,
     1.0},
    {{"100期", "热码4码", "99", "4", "4.04%", "6.40%", "6.34", "0.63", "0.4669", "1.0000", "与随机无显著差异"},
     4.6686173327e-01,
     1.0},
    {{"100期", "冷码3码", "99", "6", "6.06%", "2.70%", "2.67", "2.24", "0.1042", "0.9376", "与随机无显著差异"},
     1.0418076484e-01,
     9.3762688355e-01},
    {{"100期", "冷码4码", "99", "8", "8.08%", "6.40%", "6.34", "1.26", "0.6003", "1.0000", "与随机无显著差异"},
     6.0031107661e-01,
     1.0},
    {{"300期", "热码3码", "99", "3", "3.03%", "2.70%", "2.67", "1.12", "1.0000", "1.0000", "与随机无显著差异"},
     1.0,
     1.0},
    {{"300期", "热码4码", "99", "7", "7.07%", "6.40%", "6.34", "1.10", "0.8985", "1.0000", "与随机无显著差异"},
     8.9848935716e-01,
     1.0},
    {{"300期", "冷码3码", "99", "0", "0.00%", "2.70%", "2.67", "0.00", "0.1331", "1.0000", "与随机无显著差异"},
     1.3310708794e-01,
     1.0},
    {{"300期", "冷码4码", "99", "0", "0.00%", "6.40%", "6.34", "0.00", "0.0029", "0.0315", "显著低于随机"},
     2.8664146891e-03,
     3.1530561581e-02},
};

TEST(ChanceMixedOutcomes, RowsWorkedByHand) {
    const ChanceComparison comparison = compare_with_chance(mixed_run());
    EXPECT_EQ(chance_heading(comparison), QStringLiteral("3D\u3000验证101期，计入统计99期"));
    ASSERT_EQ(comparison.rows.size(), std::size(expected_rows));
    for (std::size_t r = 0; r < comparison.rows.size(); ++r) {
        const ChanceRow& row = comparison.rows[r];
        const ExpectedRow& expected = expected_rows[r];
        SCOPED_TRACE(expected.cells.mid(0, 2).join(u' ').toStdString());
        EXPECT_EQ(chance_table_cells(row), expected.cells);
        EXPECT_NEAR(row.expected_hits, r % 2 == 0 ? 2.673 : 6.336, 1e-12);
        EXPECT_NEAR(row.p_value, expected.p_value, 1e-9);
        EXPECT_NEAR(row.holm_p, expected.holm_p, 1e-9);
    }
}

struct ExpectedPoint {
    std::int64_t issue;
    double hit_rate;
    double expected_rate;
};

void expect_points(const std::vector<MovingRatePoint>& points, const std::vector<ExpectedPoint>& expected) {
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(points[i].issue, expected[i].issue);
        EXPECT_NEAR(points[i].hit_rate, expected[i].hit_rate, 1e-9);
        EXPECT_NEAR(points[i].expected_rate, expected[i].expected_rate, 1e-9);
    }
}

// Fewer counted draws than the moving window: the window is all 99 of them, so there is one
// point, at the newest draw 2024101, the three-code hot hits over 99 beside the mean e of
// 2.7%. The four-code hits (12, 4, 7) would read otherwise.
TEST(ChanceMixedOutcomes, WithFewerThanAHundredCountedDrawsOnePointAveragesThemAll) {
    const ChanceComparison comparison = compare_with_chance(mixed_run());
    ASSERT_EQ(comparison.moving_rates.size(), 3u);
    expect_points(comparison.moving_rates[0], {{2024101, 10.0 / 99 * 100, 2.7}});
    expect_points(comparison.moving_rates[1], {{2024101, 1.0 / 99 * 100, 2.7}});
    expect_points(comparison.moving_rates[2], {{2024101, 3.0 / 99 * 100, 2.7}});
}

// Three newer counted draws (c = 99, 100, 101; e = 0.008, no hits) make 102: the window of
// the last 100 ends at c = 99, 100 and 101, so it holds c = 0-99, 1-100 and 2-101.
// Window 30's hits at c = 0, 10, …, 90 give 10, 9, 9 of 100 (a window one draw too long
// or one that drops c = 1 instead of c = 0 reads 10 at c = 100); window 100's one hit at
// c = 0 gives 1, 0, 0; window 300's hits at c = 0, 10, 20 give 3, 2, 2. The mean e:
// (99·0.027 + 0.008) / 100 = 2.681%, (98·0.027 + 2·0.008) / 100 = 2.662%,
// (97·0.027 + 3·0.008) / 100 = 2.643%.
TEST(ChanceMixedOutcomes, PastAHundredCountedDrawsTheWindowSlides) {
    const ChanceComparison comparison = compare_with_chance(mixed_run(3));
    ASSERT_EQ(comparison.moving_rates.size(), 3u);
    const std::array<std::array<double, 3>, 3> hit_rates{{{10, 9, 9}, {1, 0, 0}, {3, 2, 2}}};
    for (std::size_t w = 0; w < hit_rates.size(); ++w) {
        SCOPED_TRACE(analysis_periods[w]);
        expect_points(
            comparison.moving_rates[w],
            {{2024102, hit_rates[w][0], 2.681}, {2024103, hit_rates[w][1], 2.662}, {2024104, hit_rates[w][2], 2.643}});
    }
}

}  // namespace
}  // namespace dc
