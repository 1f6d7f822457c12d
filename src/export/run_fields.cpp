#include "export/run_fields.h"

namespace dc {

int export_top_n(const StatisticsRun& run) {
    const auto& results = run.period_results.in_insertion_order();
    return results.empty() ? 3 : results.front().top_n;
}

const PositionStats* find_position(const PeriodResult& result, const QString& position) {
    for (const auto& [name, stats] : result.positions)
        if (name == position)
            return &stats;
    return nullptr;
}

}  // namespace dc
