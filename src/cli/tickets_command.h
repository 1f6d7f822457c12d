#pragma once

#include "cli/cli_arguments.h"

namespace dc::cli {

// The filter's tickets: their count and cost, the chance of the next draw, the export
// with --out and the back-test with --backtest. Throws CommandFailure when the draws of
// the back-test cannot be had.
int run_tickets_command(const TicketsArguments& arguments);

}  // namespace dc::cli
