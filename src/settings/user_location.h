#pragma once

#include <QStandardPaths>
#include <QString>

namespace dc {

// The user's directory of `location` (GenericConfigLocation or GenericDataLocation), or
// what `xdg_variable` (XDG_CONFIG_HOME or XDG_DATA_HOME) names where it is set. Linux
// follows the variable through Qt already; on Windows it is followed here as well, as
// MSYS2 and Cygwin users set it, and so that a test points a child process elsewhere.
QString user_location(QStandardPaths::StandardLocation location, const char* xdg_variable);

}  // namespace dc
