#include "stats/tracking/betting_evidence.h"

#include "stats/chance/significance.h"

#include <algorithm>
#include <cmath>

namespace dc {

void BettingEvidence::add(bool hit, double p0) {
    for (std::size_t i = 0; i < betting_odds.size(); ++i) {
        const double r = betting_odds[i];
        // At r·p0 >= 1 a miss would pay nothing or less than nothing: the bet is not fair.
        if (r * p0 >= 1)
            continue;
        log_stakes_[i] += hit ? std::log(r) : std::log1p(-r * p0) - std::log1p(-p0);
    }
    largest_ = std::max(largest_, evidence());
}

double BettingEvidence::evidence() const {
    // Thousands of misses take a stake far below what a double holds, and a long run of
    // hits far above; the mean is taken around the largest log so neither under- nor overflows.
    const double top = *std::max_element(log_stakes_.begin(), log_stakes_.end());
    double sum = 0;
    for (const double log_stake : log_stakes_)
        sum += std::exp(log_stake - top);
    return std::exp(top) * sum / static_cast<double>(log_stakes_.size());
}

double BettingEvidence::p_value() const {
    return std::min(1.0, 1 / largest_);
}

double corrected_p_value(double p, std::size_t rules) {
    return std::min(1.0, p * static_cast<double>(std::max<std::size_t>(rules, 1)));
}

bool corrected_evidence(double corrected_p) {
    return corrected_p <= 1 / evidence_threshold;
}

QString evidence_verdict(bool reached) {
    return reached ? QStringLiteral("有证据表明优于随机") : QStringLiteral("尚无证据表明优于随机");
}

QString always_valid_p_text(double p) {
    // The same words as every other p-value the program shows.
    return p_value_text(p);
}

}  // namespace dc
