#pragma once

#include <QString>

namespace dc {

// Creates "exports" inside the data directory, where exports go unless the user picks another
// place, with any missing parent (an existing one is fine) and returns its path. Throws
// CompassError with the system's description when it cannot.
QString ensure_exports_directory(const QString& data_dir);

// `file_name` inside the exports directory, which is made as above first. Throws as above.
QString path_in_exports_directory(const QString& data_dir, const QString& file_name);

}  // namespace dc
