#pragma once

#include "cli/cli_arguments.h"

namespace dc::cli {

// The rule scored on the draws after --from: the lines "投注跟踪" shows for it, and with
// --csv the table of every scored draw. Throws CommandFailure when the draws cannot be
// had or their digits cannot be used.
int run_track_command(const TrackArguments& arguments);

}  // namespace dc::cli
