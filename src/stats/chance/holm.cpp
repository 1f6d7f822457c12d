/*
 * Adjusts the p-values through an index sort, so the input stays untouched and each result lands
 * back in its own row's place.
 */
#include "stats/chance/holm.h"

#include <algorithm>
#include <numeric>

namespace dc {

std::vector<double> holm_adjusted(const std::vector<double>& raw_p_values) {
    const std::size_t m = raw_p_values.size();
    std::vector<std::size_t> order(m);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return raw_p_values[a] < raw_p_values[b]; });
    std::vector<double> adjusted(m, 1.0);
    double running_max = 0.0;
    for (std::size_t i = 0; i < m; ++i) {
        const double scaled = static_cast<double>(m - i) * raw_p_values[order[i]];
        // Raw 0.04, 0.01, 0.03 scale in ascending order to 0.03, 0.06, 0.04; the running maximum
        // lifts the last to 0.06.
        running_max = std::max(running_max, std::min(1.0, scaled));
        adjusted[order[i]] = running_max;
    }
    return adjusted;
}

}  // namespace dc
