#pragma once

#include "cli/cli_arguments.h"

namespace dc::cli {

// The data check of the source's table, printed as the dialog "数据检查" lists it. Exits
// 0 whenever the check ran, whatever it found. Throws CommandFailure when the draws
// cannot be had.
int run_check_command(const CheckArguments& arguments);

}  // namespace dc::cli
