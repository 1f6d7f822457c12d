#pragma once

#include "stats/digit_stat.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace dc {

// One statistics run as the history file keeps it.
struct HistoryRecord {
    QString timestamp;
    QString kind;                                           // the kind's text ("3D"), as the file keeps it
    std::vector<std::int64_t> periods;                      // in the run's insertion order, not sorted
    std::vector<std::pair<QString, QString>> combinations;  // period text -> combination

    friend bool operator==(const HistoryRecord&, const HistoryRecord&) = default;
};

HistoryRecord make_history_record(const StatisticsRun& run);

}  // namespace dc
