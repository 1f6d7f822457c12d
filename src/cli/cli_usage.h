#pragma once

#include <QString>

namespace dc::cli {

// The usage text of --help, also shown on standard error after bad arguments.
QString usage_text();

// "digit_compass_cli {project version}\n".
QString version_text();

}  // namespace dc::cli
