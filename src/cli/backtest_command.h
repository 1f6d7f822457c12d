#pragma once

#include "cli/cli_arguments.h"

namespace dc::cli {

// "开始历史验证" over the source's table, then the report and the workbook asked for.
// Throws CommandFailure for a refused request or a failed run.
int run_backtest_command(const BacktestArguments& arguments);

}  // namespace dc::cli
