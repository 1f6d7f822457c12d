#include "stats/chance/poisson_binomial.h"

#include <algorithm>
#include <numeric>

namespace dc {

PoissonBinomialTails poisson_binomial_tails(const std::vector<double>& probabilities, std::int64_t k) {
    const auto trials = static_cast<std::int64_t>(probabilities.size());
    if (k < 0)
        return {0.0, 1.0};
    if (k > trials)
        return {1.0, 0.0};
    // Only the counts 0..k are needed: P(X <= k) sums them and P(X >= k) is one minus
    // the sum below k. Keeping no more than that makes the work n·(k+1), not n².
    std::vector<double> mass(static_cast<std::size_t>(k) + 1, 0.0);
    mass[0] = 1.0;
    std::int64_t reachable = 0;  // the largest count the trials so far can give
    for (const double p : probabilities) {
        reachable = std::min(reachable + 1, k);
        for (std::int64_t j = reachable; j >= 1; --j)
            mass[j] = mass[j] * (1.0 - p) + mass[j - 1] * p;
        mass[0] *= 1.0 - p;
    }
    const double below_k = std::accumulate(mass.begin(), mass.end() - 1, 0.0);
    return {std::min(1.0, below_k + mass.back()), std::clamp(1.0 - below_k, 0.0, 1.0)};
}

double poisson_binomial_two_sided_p(const std::vector<double>& probabilities, std::int64_t k) {
    const PoissonBinomialTails tails = poisson_binomial_tails(probabilities, k);
    return std::min(1.0, 2.0 * std::min(tails.at_most, tails.at_least));
}

}  // namespace dc
