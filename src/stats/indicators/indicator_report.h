#pragma once

#include "draws/draw_table.h"
#include "stats/indicators/draw_shape.h"
#include "stats/indicators/overdue_test.h"
#include "stats/statistics_run.h"

#include <cstdint>
#include <span>
#include <vector>

namespace dc {

struct StatisticsRun;

// One value of one indicator over a range: how often it came, and what independent,
// uniform digits would give.
struct ValueCount {
    Indicator indicator = Indicator::Sum;
    QString value;
    std::int64_t observed = 0;  // o
    std::int64_t tuples = 0;    // c
    double expected = 0.0;      // E = (n × c) / 10^k: the product exact, one division in doubles
};

// A group of neighbouring values merged until its expectation reaches 5.
struct ChiSquareGroup {
    std::int64_t observed = 0;
    double expected = 0.0;
};

// The chi-square test of one indicator's distribution against uniform digits.
struct DistributionTest {
    Indicator indicator = Indicator::Sum;
    std::int64_t draws = 0;  // n
    int groups = 0;          // g, after merging
    double chi_square = 0.0;
    int degrees_of_freedom = 0;  // g - 1
    double p_value = 1.0;        // the chi-square upper tail
    double holm_p = 1.0;         // over the indicators that could be tested

    // With fewer than two groups there is nothing to test.
    bool testable() const { return groups >= 2; }
};

// The tab "指标检验" of one statistics run.
struct IndicatorReport {
    LotteryKind kind = LotteryKind::D3;
    std::int64_t draws = 0;               // n: the range's draws that have every digit
    std::vector<ValueCount> values;       // every indicator and value, in table order
    std::vector<DistributionTest> tests;  // one per indicator, in the order of all_indicators
    OverdueTest overdue;                  // over the whole table
};

// The counts of every indicator value over the newest `range_rows` draws of `table` (all
// of them when it is shorter); draws with a missing digit are left out of n.
std::vector<ValueCount> count_indicator_values(const DrawTable& table, std::size_t range_rows,
                                               std::int64_t* draws_counted = nullptr);

// Walks the values in table order adding o and E, closes a group as soon as its E >= 5;
// a last open group (E < 5) joins the group before it, or is the only group.
std::vector<ChiSquareGroup> merge_groups(std::span<const ValueCount> values);

// χ² = Σ over groups in order of (O − E)² / E, df = g − 1, p the upper tail of the
// chi-square distribution; untested (g < 2) rows keep p = 1. Holm is left to the caller.
// `values` holds the indicator's values in table order, alone or among all the others'.
DistributionTest test_distribution(Indicator indicator, std::span<const ValueCount> values, std::int64_t draws);

// Everything the tab shows, with Holm's correction over the testable rows.
IndicatorReport compute_indicator_report(const DrawTable& table, std::size_t range_rows);

// The report of a run's range of the table it was computed from, as the window's tab
// shows it and the command line writes it.
IndicatorReport compute_run_indicators(const DrawTable& table, const StatisticsRun& run);

}  // namespace dc
