#pragma once

// The largest run the window and the exports usually see, shared by their benchmarks.

#include "stats/statistics_run.h"

namespace bench {

// A statistics run over the whole demo P5 history for 30, 100, 300 and 1000 draws, made
// on first use.
const dc::StatisticsRun& whole_p5_history_run();

}  // namespace bench
