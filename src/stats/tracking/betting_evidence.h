#pragma once

#include <QString>
#include <array>
#include <cstddef>

namespace dc {

// Evidence against "no better than chance" that stays valid however often it is read:
// testing by betting. Before each draw a fair bet is placed on the rule's hit at each of
// a few fixed odds r: a hit multiplies that stake by r, a miss by (1 − r·p0)/(1 − p0),
// where p0 is the hit's chance. Under chance every factor averages one, so the mean E of
// the stakes is a test martingale, and the chance that it ever reaches 20 is at most 5 %
// (Ville's inequality), however many draws are looked at.
inline constexpr std::array<double, 4> betting_odds{1.25, 1.5, 2, 3};
inline constexpr double evidence_threshold = 20;

class BettingEvidence {
public:
    // One scored draw: whether the rule hit, and the chance that it would (0 < p0 < 1).
    // An odds r with r·p0 >= 1 sits this draw out (its factor is 1).
    void add(bool hit, double p0);

    // E: the mean over the odds of their stakes, from 1 at the start.
    double evidence() const;
    // The largest E so far (1 before any draw).
    double largest_evidence() const { return largest_; }
    // min(1, 1 / the largest E so far): valid at every draw, however many are read.
    double p_value() const;
    // Whether E has reached 20.
    bool reached() const { return largest_ >= evidence_threshold; }

private:
    std::array<double, betting_odds.size()> log_stakes_{};  // kept in logs: thousands of factors
    double largest_ = 1;
};

// Several rules followed side by side: the chance that any one of `rules` reaches 20 by
// luck is at most rules × 5 %, so each one's always-valid p-value counts `rules` times
// (min(1, rules × p)) before the table may call it evidence.
double corrected_p_value(double p, std::size_t rules);
// Whether a corrected p-value is evidence at the 5 % the single rule's 20 stands for.
bool corrected_evidence(double corrected_p);

// "有证据表明优于随机" once E has reached 20, else "尚无证据表明优于随机".
QString evidence_verdict(bool reached);
// The always-valid p-value with four decimals, or "<0.0001".
QString always_valid_p_text(double p);

}  // namespace dc
