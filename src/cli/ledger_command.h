#pragma once

#include "cli/cli_arguments.h"

namespace dc::cli {

// The tracking file's tickets, one line each, scored against the draws of their kinds,
// then the totals "投注跟踪" shows. Throws CommandFailure when the file is damaged (it is
// left as it is) or the draws cannot be had, ArgumentRefusal when the file is missing or
// --feed cannot say which kind it holds.
int run_ledger_command(const LedgerArguments& arguments);

}  // namespace dc::cli
