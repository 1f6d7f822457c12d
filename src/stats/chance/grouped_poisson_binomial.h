#pragma once

#include "stats/chance/poisson_binomial.h"

#include <array>
#include <cstdint>

namespace dc {

// Trials whose success probabilities are all tenths: trials_with_m[m] of them succeed with
// probability m / 10 (index 0 is ignored). Their count of successes is a sum of at most
// ten binomials, which is convolved directly instead of walking the trials one by one:
// a long history gives tens of thousands of trials and counts in the thousands, where
// the per-trial dynamic programming of poisson_binomial_tails takes about half a second.
using TrialsByTenths = std::array<std::int64_t, 11>;

// The two tails at `k`, as poisson_binomial_tails gives them for the same trials.
PoissonBinomialTails grouped_poisson_binomial_tails(const TrialsByTenths& trials_with_m, std::int64_t k);

// min(1, 2 · min(P(X <= k), P(X >= k))), as poisson_binomial_two_sided_p.
double grouped_poisson_binomial_two_sided_p(const TrialsByTenths& trials_with_m, std::int64_t k);

}  // namespace dc
