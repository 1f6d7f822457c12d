/*
 * Keeps period results unique by their period through a linear search on insertion, and offers
 * them sorted as pointers instead of copies.
 */
#include "stats/digit_stat.h"

#include <algorithm>

namespace dc {

void PeriodResults::insert_or_replace(PeriodResult result) {
    for (PeriodResult& existing : results_) {
        if (existing.period == result.period) {
            existing = std::move(result);
            return;
        }
    }
    results_.push_back(std::move(result));
}

// The pointers lead into results_, so a later insertion can leave them dangling. smallest() may
// return a reference because it refers to the stored result, not to this temporary vector.
std::vector<const PeriodResult*> PeriodResults::by_period() const {
    std::vector<const PeriodResult*> sorted;
    sorted.reserve(results_.size());
    for (const PeriodResult& r : results_)
        sorted.push_back(&r);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const PeriodResult* a, const PeriodResult* b) { return a->period < b->period; });
    return sorted;
}

CodeMode StatisticsRun::code_mode() const {
    const auto& results = period_results.in_insertion_order();
    return results.empty() ? CodeMode::Three : results.front().code_mode;
}

}  // namespace dc
