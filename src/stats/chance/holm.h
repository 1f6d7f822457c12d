#pragma once

#include <vector>

namespace dc {

// Holm's step-down correction of the p-values of one table's rows, in the rows' order:
// the raw values sorted ascending (equal values keep the table's order), the i-th of the
// m values adjusted to min(1, max over j <= i of (m - j + 1) · p(j)). A row whose
// adjusted value is below the significance level stays significant however many rows
// the table tests; with seven rows of pure chance, one raw p below 0.05 turns up about
// one time in three.
std::vector<double> holm_adjusted(const std::vector<double>& raw_p_values);

}  // namespace dc
