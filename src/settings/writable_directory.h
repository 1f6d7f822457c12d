#pragma once

#include <QString>
#include <optional>

namespace dc {

// Creates `directory` with any missing parents and makes sure a file can be created in it
// by creating and removing one: permission bits alone do not tell, since they do not bind
// root. Returns the system's description of the failure, or nothing when it is usable.
std::optional<QString> prepare_writable_directory(const QString& directory);

}  // namespace dc
