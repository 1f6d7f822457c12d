#pragma once

// The steps of the data check, each adding the findings of one kind. Shared by
// data_check.cpp only.

#include "draws/check/data_check.h"

#include <algorithm>

namespace dc {

// Calls `visit` with each row, oldest first. Reverse iterators rather than
// std::views::reverse, which clang-tidy's clang cannot read in this standard library.
template <typename Visit>
void for_each_oldest_first(const DrawTable& table, Visit visit) {
    std::for_each(table.rows().rbegin(), table.rows().rend(), visit);
}

// Issue numbers missing inside a year, a run of them as one finding.
void find_missing_issues(const DrawTable& table, std::vector<DataFinding>& findings);

// Lines of the file that break its main direction, and issues it holds more than once.
void find_order_problems(const DrawTable& table, std::vector<DataFinding>& findings);

// Draws dated before the draw before them.
void find_dates_backwards(const DrawTable& table, std::vector<DataFinding>& findings);

// Draws with a digit missing, unreadable or outside 0–9.
void find_bad_digits(const DrawTable& table, std::vector<DataFinding>& findings);

// P3's digits against the first three of P5's, for the issues `table` and `other` share;
// `table` is one of the two, `other` the other.
void compare_p3_with_p5(const DrawTable& table, const DrawTable& other, DataCheck& check);

}  // namespace dc
