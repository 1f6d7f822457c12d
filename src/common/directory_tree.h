#pragma once

#include <QString>
#include <optional>

namespace dc {

// Creates `directory` with any missing parents. An existing directory is fine; a file
// standing in its place is not. Returns the reason of the failure (common/file_error.h), or
// nothing on success.
std::optional<QString> create_directory_tree(const QString& directory);

// As above, but throws CompassError naming the directory and the reason.
void require_directory_tree(const QString& directory);

// Throws the CompassError that require_directory_tree(directory) would throw when the
// directory plainly cannot be made (a file stands in its way, or the nearest existing
// folder does not let this process make one in it), without making anything: a command
// can refuse before its work and make the directory only once it has something for it.
void require_directory_tree_possible(const QString& directory);

}  // namespace dc
