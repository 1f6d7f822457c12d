#pragma once

#include <QString>
#include <optional>

namespace dc {

// "data" inside the directory of the executable, whatever the working directory is.
// Creates nothing; callers create it before use.
QString get_data_dir();

// Creates `directory` with any missing parents. An existing directory is fine. Returns
// the system's description of the failure, or nothing on success.
std::optional<QString> create_directory_tree(const QString& directory);

}  // namespace dc
