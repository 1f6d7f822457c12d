#include "export/exports_directory.h"

#include "common/compass_error.h"

#include <QDir>
#include <filesystem>
#include <system_error>

namespace dc {

QString exports_directory_path(const QString& data_dir) {
    return QDir(data_dir).filePath(QStringLiteral("exports"));
}

QString ensure_exports_directory(const QString& data_dir) {
    const QString directory = exports_directory_path(data_dir);
    const std::filesystem::path path(directory.toStdU16String());
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // create_directories reports success when a file of that name already stands there.
    if (!error && !std::filesystem::is_directory(path, error) && !error)
        error = std::make_error_code(std::errc::not_a_directory);
    if (error)
        throw CompassError(QString::fromLocal8Bit(error.message()));
    return directory;
}

}  // namespace dc
