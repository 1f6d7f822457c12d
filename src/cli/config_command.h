#pragma once

#include "cli/cli_arguments.h"

namespace dc::cli {

// Without a change: the settings in force, one line each with where it came from, and
// the file's problems on standard error. With one: writes it into the settings file and
// lists what was written. Throws CommandFailure when the file cannot be written.
int run_config_command(const ConfigArguments& arguments);

}  // namespace dc::cli
