#pragma once

#include "stats/digit_stat.h"

#include <QString>

namespace dc {

// The report's optional sections, as switched by the check boxes when it is formed.
struct ReportOptions {
    bool show_details = true;
    bool show_cold = false;
    bool show_table = false;
    bool show_trend = false;
};

// The plain-text report of a run for a fixed-width font; every line ends with "\n".
// `now` is the time shown in its head, "%Y-%m-%d %H:%M:%S".
QString format_statistics_output(const StatisticsRun& run, const ReportOptions& options, const QString& now);

}  // namespace dc
