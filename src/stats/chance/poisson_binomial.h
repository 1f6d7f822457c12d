#pragma once

#include <cstdint>
#include <vector>

namespace dc {

// The two tails of a Poisson-binomial count at `k`: the number of successes of
// independent trials with the given success probabilities, computed exactly (dynamic
// programming over the trials, in doubles).
struct PoissonBinomialTails {
    double at_most = 1.0;   // P(X <= k)
    double at_least = 1.0;  // P(X >= k)
};
PoissonBinomialTails poisson_binomial_tails(const std::vector<double>& probabilities, std::int64_t k);

// The two-sided p-value of observing `k`: min(1, 2 · min(P(X <= k), P(X >= k))).
double poisson_binomial_two_sided_p(const std::vector<double>& probabilities, std::int64_t k);

}  // namespace dc
