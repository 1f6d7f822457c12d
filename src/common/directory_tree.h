#pragma once

#include <QString>
#include <optional>

namespace dc {

// Creates `directory` with any missing parents. An existing directory is fine; a file
// standing in its place is not. Returns the system's description of the failure, or
// nothing on success.
std::optional<QString> create_directory_tree(const QString& directory);

// As above, but throws CompassError naming the directory and the reason.
void require_directory_tree(const QString& directory);

}  // namespace dc
