#pragma once

#include "cli/cli_arguments.h"

namespace dc::cli {

// "开始统计" over the source's table, then the report and the exports asked for. Throws
// CommandFailure when the draws cannot be had.
int run_stats_command(const StatsArguments& arguments);

}  // namespace dc::cli
