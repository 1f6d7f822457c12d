#pragma once

#include "cli/cli_arguments.h"

namespace dc::cli {

// Imports a draw history file as "导入数据" does and writes the table in the feed format
// as DIR/{the kind's feed file name}, creating DIR only then. Throws CommandFailure with
// the window's text when the file is refused, or why the file could not be written.
int run_import_command(const ImportArguments& arguments);

}  // namespace dc::cli
