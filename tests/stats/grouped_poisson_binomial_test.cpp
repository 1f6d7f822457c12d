/*
 * Checks the tails and the two-sided p-value for the number of hits among independent trials that
 * are grouped by their chance in tenths. A table worked by hand covers small groups and values of
 * k outside 0 to n. A parameterised suite then draws random groups, spreads them out with
 * one_by_one and compares the grouped functions with the per-trial ones at the same k.
 */
#include "stats/chance/grouped_poisson_binomial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace dc {
namespace {

// The same trials one by one, for the per-trial dynamic programming.
std::vector<double> one_by_one(const TrialsByTenths& trials_with_m) {
    // Entry m counts the trials that hit with chance m/10, so {0, 2, 0, 0, 0, 1} becomes 0.1, 0.1,
    // 0.5. Entry 0 is skipped, since a trial without a chance cannot change the count of hits.
    std::vector<double> probabilities;
    for (int m = 1; m <= 10; ++m)
        probabilities.insert(probabilities.end(), static_cast<std::size_t>(trials_with_m[static_cast<std::size_t>(m)]),
                             m / 10.0);
    return probabilities;
}

struct HandCase {
    const char* name;
    TrialsByTenths trials_with_m;
    std::int64_t k;
    double at_most;
    double at_least;
    // Twice the smaller tail, held to at most 1: mixed k=2 gives 2 · min(0.995, 0.1) = 0.2, while
    // sure k=2 would give 1.8 and stays at 1.
    double p_value;
};

// Worked by hand. Two trials of 1/10 and one of 5/10: P(X = 0..3) = 0.81·0.5 = 0.405,
// 0.81·0.5 + 0.18·0.5 = 0.495, 0.18·0.5 + 0.01·0.5 = 0.095, 0.01·0.5 = 0.005. Two sure
// trials and one of 1/10: X is 2 (0.9) or 3 (0.1), never less.
const HandCase hand_cases[] = {
    {"no trials", {}, 0, 1.0, 1.0, 1.0},
    {"mixed k=0", {0, 2, 0, 0, 0, 1}, 0, 0.405, 1.0, 0.81},
    {"mixed k=2", {0, 2, 0, 0, 0, 1}, 2, 0.995, 0.1, 0.2},
    {"mixed k=3", {0, 2, 0, 0, 0, 1}, 3, 1.0, 0.005, 0.01},
    {"sure k=1", {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2}, 1, 0.0, 1.0, 0.0},
    {"sure k=2", {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2}, 2, 0.9, 1.0, 1.0},
    {"sure k=3", {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2}, 3, 1.0, 0.1, 0.2},
    {"more hits than trials", {0, 0, 0, 4}, 5, 1.0, 0.0, 0.0},
    {"fewer than none", {0, 0, 0, 4}, -1, 0.0, 1.0, 0.0},
};

TEST(GroupedPoissonBinomial, TailsWorkedByHand) {
    for (const HandCase& c : hand_cases) {
        SCOPED_TRACE(c.name);
        const PoissonBinomialTails tails = grouped_poisson_binomial_tails(c.trials_with_m, c.k);
        EXPECT_NEAR(tails.at_most, c.at_most, 1e-15);
        EXPECT_NEAR(tails.at_least, c.at_least, 1e-15);
        EXPECT_NEAR(grouped_poisson_binomial_two_sided_p(c.trials_with_m, c.k), c.p_value, 1e-15);
    }
}

// Random groups beside the exact per-trial count. The larger groups are far wider than
// mean ± (10·sd + 10), so their windows are cut; k runs from the middle out past both
// windows' ends.
struct RandomCase {
    const char* name;
    // Fixes the generator's numbers, so a failure repeats under the same standard library; another
    // library's distributions may turn them into other tables.
    unsigned seed;
    std::int64_t most_per_group;
    int tables;
};

void PrintTo(const RandomCase& c, std::ostream* out) {
    *out << c.name;
}

class GroupedAgainstExact : public ::testing::TestWithParam<RandomCase> {};

TEST_P(GroupedAgainstExact, AgreesOnBothTailsAndThePValue) {
    std::mt19937 random(GetParam().seed);
    std::uniform_int_distribution<std::int64_t> group_size(0, GetParam().most_per_group);
    std::bernoulli_distribution present(0.6);
    for (int table = 0; table < GetParam().tables; ++table) {
        TrialsByTenths trials_with_m{};
        double mean = 0.0;
        double variance = 0.0;
        for (int m = 1; m <= 10; ++m) {
            const std::int64_t n = present(random) ? group_size(random) : 0;
            trials_with_m[static_cast<std::size_t>(m)] = n;
            mean += static_cast<double>(n) * m / 10.0;
            // A trial of chance p adds p to the mean and p(1 − p) to the variance, so sure trials
            // (m = 10) move the middle but add no spread.
            variance += static_cast<double>(n) * (m / 10.0) * (1.0 - m / 10.0);
        }
        const std::vector<double> probabilities = one_by_one(trials_with_m);
        const auto total = static_cast<std::int64_t>(probabilities.size());
        const double sd = std::sqrt(variance);
        std::vector<std::int64_t> ks{0, total, static_cast<std::int64_t>(mean)};
        // Distances from the mean in sd, clamped to 0 … total. In a small table several land on
        // the same end, which only repeats a check.
        for (const double z : {-12.0, -4.0, -2.0, -0.7, 1.3, 3.0, 6.0, 12.0})
            ks.push_back(std::clamp(static_cast<std::int64_t>(std::llround(mean + z * sd)), std::int64_t{0}, total));
        for (const std::int64_t k : ks) {
            SCOPED_TRACE("table " + std::to_string(table) + ", k = " + std::to_string(k));
            const PoissonBinomialTails exact = poisson_binomial_tails(probabilities, k);
            const PoissonBinomialTails grouped = grouped_poisson_binomial_tails(trials_with_m, k);
            EXPECT_NEAR(grouped.at_most, exact.at_most, 1e-12);
            EXPECT_NEAR(grouped.at_least, exact.at_least, 1e-12);
            EXPECT_NEAR(grouped_poisson_binomial_two_sided_p(trials_with_m, k),
                        poisson_binomial_two_sided_p(probabilities, k), 1e-12);
        }
    }
}

// Groups of at most 6 trials fit whole in a window that reaches at least 10 to each side of the
// mean. 900 trials of 5/10 have sd 15 and a window of 450 ± 160, well short of 0 and 900.
INSTANTIATE_TEST_SUITE_P(Random, GroupedAgainstExact,
                         ::testing::Values(RandomCase{"small", 11, 6, 200}, RandomCase{"medium", 23, 120, 40},
                                           RandomCase{"cut_windows", 37, 900, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dc
