#pragma once

#include <QStringList>

namespace dc::cli {

// The arguments after the program's name. On Windows they come from the wide command
// line, so names in any script survive whatever the ANSI code page is.
QStringList command_line_arguments(int argc, char* argv[]);

// On Windows: standard output and error take the bytes as written (the same UTF-8 and LF
// as on Linux, so a CSV's CR LF is not doubled), and a console shows them as UTF-8.
// Nothing to do elsewhere.
void prepare_standard_streams();

}  // namespace dc::cli
