#pragma once

#include "common/clock.h"
#include "common/user_message.h"
#include "draws/draw_table.h"
#include "stats/digit_stat.h"
#include "stats/standard_periods.h"

#include <optional>

namespace dc {

// The options of a statistics run, as read from the controls when it starts.
struct StatisticsRequest {
    LotteryKind kind = LotteryKind::D3;
    TickedPeriods ticked_periods{true, true, true, true};
    bool custom_period = false;
    QString custom_period_text;
    CodeMode code_mode = CodeMode::Three;
};

struct StatisticsOutcome {
    // True when the kind had no data: the run stopped before touching anything.
    bool missing_data = false;
    // The boxes to show, in order; the run goes on after each of them.
    UserMessages messages;
    // The new current run, or nothing when no period produced a result.
    std::optional<StatisticsRun> run;
};

// Computes every ticked period (then the custom one) over `table`, the one table the
// run took from its slot. Stamps the run with the clock's time when it finished.
StatisticsOutcome run_statistics(const DrawTable* table, const StatisticsRequest& request,
                                 const Clock& clock = system_clock);

}  // namespace dc
