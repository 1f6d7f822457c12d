#include "common/directory_tree.h"

#include "common/compass_error.h"
#include "common/file_error.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#if !defined(Q_OS_WIN)
#include <unistd.h>
#endif

namespace dc {
namespace {

namespace fs = std::filesystem;

CompassError directory_failure(const QString& directory, const QString& reason) {
    return CompassError(QStringLiteral("无法创建目录“%1”：%2").arg(directory, reason));
}

QString error_text(std::errc code) {
    return file_error_reason(std::make_error_code(code), FileAccess::Write);
}

// Why create_directories could not make `path`: the nearest part of it that exists decides,
// since the rest would be made inside it.
std::optional<QString> creation_obstacle(const fs::path& path) {
    for (fs::path probe = path;; probe = probe.parent_path()) {
        std::error_code error;
        const fs::file_status status = fs::status(probe, error);
        if (fs::exists(status)) {
            if (!fs::is_directory(status))
                return error_text(std::errc::not_a_directory);
#if !defined(Q_OS_WIN)
            // access() answers as mkdir() would, for root and read-only file systems too.
            // Windows' access() knows nothing of a directory's permissions, so there the
            // error of create_directories stands.
            if (probe != path && ::access(probe.c_str(), W_OK | X_OK) != 0)
                return file_error_reason(errno, FileAccess::Write);
#endif
            return std::nullopt;
        }
        if (status.type() != fs::file_type::not_found)
            return file_error_reason(error, FileAccess::Write);
        if (probe == probe.parent_path())
            return std::nullopt;
    }
}

}  // namespace

std::optional<QString> create_directory_tree(const QString& directory) {
    const std::filesystem::path path(directory.toStdU16String());
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // create_directories reports success when a file of that name already stands there.
    if (!error && !std::filesystem::is_directory(path, error) && !error) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        return file_error_reason(error, FileAccess::Write);
    }
    return std::nullopt;
}

void require_directory_tree(const QString& directory) {
    if (const auto failure = create_directory_tree(directory)) {
        throw directory_failure(directory, *failure);
    }
}

void require_directory_tree_possible(const QString& directory) {
    std::error_code error;
    const fs::path path = fs::absolute(fs::path(directory.toStdU16String()), error);
    const std::optional<QString> obstacle =
        error ? std::optional(file_error_reason(error, FileAccess::Write)) : creation_obstacle(path);
    if (obstacle) {
        throw directory_failure(directory, *obstacle);
    }
}

}  // namespace dc
