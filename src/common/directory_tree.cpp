#include "common/directory_tree.h"

#include "common/compass_error.h"

#include <filesystem>
#include <system_error>

namespace dc {

std::optional<QString> create_directory_tree(const QString& directory) {
    const std::filesystem::path path(directory.toStdU16String());
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // create_directories reports success when a file of that name already stands there.
    if (!error && !std::filesystem::is_directory(path, error) && !error) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        return QString::fromLocal8Bit(error.message());
    }
    return std::nullopt;
}

void require_directory_tree(const QString& directory) {
    if (const auto failure = create_directory_tree(directory)) {
        throw CompassError(QStringLiteral("无法创建目录“%1”：%2").arg(directory, *failure));
    }
}

}  // namespace dc
