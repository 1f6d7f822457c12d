/*
 * Flattens a statistics run into the texts and numbers a history record holds, filling both lists
 * in one pass so their entries line up.
 */
#include "history/history_record.h"

namespace dc {

HistoryRecord make_history_record(const StatisticsRun& run) {
    HistoryRecord record{run.timestamp, kind_text(run.kind), {}, {}};
    for (const PeriodResult& result : run.period_results.in_insertion_order()) {
        record.periods.push_back(result.period);
        record.combinations.emplace_back(QString::number(result.period), result.combination);
    }
    return record;
}

}  // namespace dc
