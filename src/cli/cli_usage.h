#pragma once

#include <QString>

namespace dc::cli {

// The usage text of --help, also shown on standard error after bad arguments.
QString usage_text();

// "digit_compass_cli {project version}\n", then two lines naming the licence
// (GPL-3.0-or-later) and saying there is no warranty.
QString version_text();

}  // namespace dc::cli
