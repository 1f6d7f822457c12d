#include "app/data_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <filesystem>
#include <system_error>

namespace dc {

QString get_data_dir() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data"));
}

std::optional<QString> create_directory_tree(const QString& directory) {
    const std::filesystem::path path(directory.toStdU16String());
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!error && !std::filesystem::is_directory(path, error) && !error) {
        // A file of that name stands where the directory should be.
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        return QString::fromLocal8Bit(error.message());
    }
    return std::nullopt;
}

}  // namespace dc
