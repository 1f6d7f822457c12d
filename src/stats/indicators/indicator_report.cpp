/*
 * Assembles the report in dependent steps: the counts feed one distribution test per indicator,
 * the testable p-values are corrected together, and the overdue test is added last.
 */
#include "stats/indicators/indicator_report.h"

#include "stats/chance/holm.h"
#include "stats/omission.h"

namespace dc {

IndicatorReport compute_indicator_report(const DrawTable& table, std::size_t range_rows) {
    IndicatorReport report;
    report.kind = table.kind();
    // This call also sets report.draws, which the tests below read.
    report.values = count_indicator_values(table, range_rows, &report.draws);
    for (const Indicator indicator : all_indicators)
        report.tests.push_back(test_distribution(indicator, report.values, report.draws));

    // Only the rows that could be tested belong to the family Holm corrects.
    std::vector<double> raw;
    for (const DistributionTest& test : report.tests)
        if (test.testable())
            raw.push_back(test.p_value);
    const std::vector<double> adjusted = holm_adjusted(raw);
    // Advances on testable rows only, in the order raw was filled; with five testable rows the
    // smallest p is multiplied by 5, not 7.
    std::size_t next = 0;
    for (DistributionTest& test : report.tests)
        if (test.testable())
            test.holm_p = adjusted[next++];

    report.overdue = test_overdue(table);
    return report;
}

IndicatorReport compute_run_indicators(const DrawTable& table, const StatisticsRun& run) {
    return compute_indicator_report(table, omission_range(run));
}

}  // namespace dc
