#pragma once

#include "cli/cli_arguments.h"

namespace dc::cli {

// Downloads each kind's feed and writes it, as sent, into the directory once it parses;
// the directory is made with the first file. A kind that fails leaves no file and does
// not stop the others.
int run_fetch_command(const FetchArguments& arguments);

}  // namespace dc::cli
