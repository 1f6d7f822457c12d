#pragma once

#include <QString>

namespace dc {

// A file name from a save picker with `suffix` (such as ".txt") added when the user typed
// a name without an extension; the picker itself never adds one.
QString with_default_suffix(const QString& path, const QString& suffix);

}  // namespace dc
