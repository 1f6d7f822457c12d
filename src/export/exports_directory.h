#pragma once

#include <QString>

namespace dc {

// Creates "exports" inside the data directory, where exports go unless the user picks another
// place, with any missing parent (an existing one is fine) and returns its path. Throws
// CompassError with the system's description when it cannot.
QString ensure_exports_directory(const QString& data_dir);

}  // namespace dc
