/*
 * Classifies a path by what its links lead to. A missing path or a failed lookup answers false,
 * the same as an ordinary file.
 */
#include "common/device_or_pipe.h"

#include <filesystem>
#include <system_error>

namespace dc {

bool is_device_or_pipe(const QString& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path.toStdU16String(), error);
    if (error || !std::filesystem::exists(status))
        return false;
    return !std::filesystem::is_regular_file(status) && !std::filesystem::is_directory(status);
}

}  // namespace dc
