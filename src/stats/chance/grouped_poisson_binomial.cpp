#include "stats/chance/grouped_poisson_binomial.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>
#include <cmath>
#include <numeric>
#include <vector>

namespace dc {

namespace {

// Probabilities of the counts first, first + 1, …; every count outside has (next to) none.
struct CountMass {
    std::int64_t first = 0;
    std::vector<double> mass{1.0};
};

// Binomial(n, p), 0 < p < 1, over mean ± (10·sd + 10) clipped to 0..n. What lies beyond
// is below 1e-22 on either side for every n and tenth p (worked out over n up to 100,000:
// the most, 2e-23, where n = 1000 and p = 0.1; near e^-50 where the binomial is close to
// normal, the +10 covering the skewed small means), so ten groups cut together leave out
// less than 1e-20 of the count, while a p-value shows four decimals or "<0.0001".
// The pmf is taken from Boost at the mode and carried outward by the ratio of
// neighbouring terms, which only shrinks terms and so keeps their relative error small.
CountMass binomial_window(std::int64_t n, double p) {
    const double mean = static_cast<double>(n) * p;
    const double reach = 10.0 * std::sqrt(mean * (1.0 - p)) + 10.0;
    const auto lo = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(mean - reach)));
    const auto hi = std::min<std::int64_t>(n, static_cast<std::int64_t>(std::ceil(mean + reach)));
    const std::int64_t mode = std::clamp(static_cast<std::int64_t>(std::floor(static_cast<double>(n + 1) * p)), lo, hi);

    CountMass window{lo, std::vector<double>(static_cast<std::size_t>(hi - lo + 1))};
    const auto at = [&](std::int64_t j) -> double& { return window.mass[static_cast<std::size_t>(j - lo)]; };
    const boost::math::binomial_distribution<double> binomial(static_cast<double>(n), p);
    at(mode) = boost::math::pdf(binomial, static_cast<double>(mode));
    const double odds = p / (1.0 - p);
    for (std::int64_t j = mode; j < hi; ++j)
        at(j + 1) = at(j) * odds * static_cast<double>(n - j) / static_cast<double>(j + 1);
    for (std::int64_t j = mode; j > lo; --j)
        at(j - 1) = at(j) * static_cast<double>(j) / (odds * static_cast<double>(n - j + 1));
    return window;
}

CountMass convolve(const CountMass& a, const CountMass& b) {
    CountMass sum{a.first + b.first, std::vector<double>(a.mass.size() + b.mass.size() - 1, 0.0)};
    for (std::size_t i = 0; i < a.mass.size(); ++i) {
        const double weight = a.mass[i];
        double* out = sum.mass.data() + i;
        for (std::size_t j = 0; j < b.mass.size(); ++j)
            out[j] += weight * b.mass[j];
    }
    return sum;
}

// P(L <= x) and P(L >= x) for every x of one group's window, each tail summed from its
// own far end so that a small tail keeps its digits.
struct CumulativeMass {
    std::int64_t first = 0;
    std::vector<double> at_most;
    std::vector<double> at_least;

    explicit CumulativeMass(const CountMass& count) : first(count.first), at_most(count.mass), at_least(count.mass) {
        std::partial_sum(at_most.begin(), at_most.end(), at_most.begin());
        std::partial_sum(at_least.rbegin(), at_least.rend(), at_least.rbegin());
    }
    double below_or_at(std::int64_t x) const {
        if (x < first)
            return 0.0;
        return at_most[static_cast<std::size_t>(std::min(x - first, static_cast<std::int64_t>(at_most.size()) - 1))];
    }
    double at_or_above(std::int64_t x) const {
        const std::int64_t i = std::max<std::int64_t>(x - first, 0);
        return i >= static_cast<std::int64_t>(at_least.size()) ? 0.0 : at_least[static_cast<std::size_t>(i)];
    }
};

// Every group with 0 < m < 10, its widest last.
std::vector<CountMass> binomial_groups(const TrialsByTenths& trials_with_m) {
    std::vector<CountMass> groups;
    for (int m = 1; m < 10; ++m)
        if (trials_with_m[static_cast<std::size_t>(m)] > 0)
            groups.push_back(binomial_window(trials_with_m[static_cast<std::size_t>(m)], m / 10.0));
    const auto widest = std::max_element(groups.begin(), groups.end(),
                                         [](const auto& a, const auto& b) { return a.mass.size() < b.mass.size(); });
    if (widest != groups.end())
        std::iter_swap(widest, groups.end() - 1);
    return groups;
}

}  // namespace

PoissonBinomialTails grouped_poisson_binomial_tails(const TrialsByTenths& trials_with_m, std::int64_t k) {
    std::vector<CountMass> groups = binomial_groups(trials_with_m);
    // Only the two tails at k are wanted, so the widest group is not convolved in: the
    // tails follow from the others' pmf and its cumulative sums, which spares the largest
    // of the convolutions. Sure successes (m = 10) only move the count.
    const CumulativeMass last(groups.empty() ? CountMass{} : groups.back());
    CountMass rest{trials_with_m[10]};
    for (std::size_t g = 0; g + 1 < groups.size(); ++g)
        rest = convolve(rest, groups[g]);

    PoissonBinomialTails tails{0.0, 0.0};
    for (std::size_t i = 0; i < rest.mass.size(); ++i) {
        const std::int64_t others = rest.first + static_cast<std::int64_t>(i);
        tails.at_most += rest.mass[i] * last.below_or_at(k - others);
        tails.at_least += rest.mass[i] * last.at_or_above(k - others);
    }
    return {std::min(1.0, tails.at_most), std::min(1.0, tails.at_least)};
}

double grouped_poisson_binomial_two_sided_p(const TrialsByTenths& trials_with_m, std::int64_t k) {
    const PoissonBinomialTails tails = grouped_poisson_binomial_tails(trials_with_m, k);
    return std::min(1.0, 2.0 * std::min(tails.at_most, tails.at_least));
}

}  // namespace dc
