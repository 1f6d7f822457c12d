#pragma once

#include "cli/cli_arguments.h"
#include "cli/subcommand_options.h"

namespace dc::cli {

// The options of `track` and `ledger`. Throw ArgumentError.
Command track_command(const SubcommandOptions& options);
Command ledger_command(const SubcommandOptions& options);

}  // namespace dc::cli
