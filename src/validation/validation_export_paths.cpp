#include "validation/validation_export_paths.h"

#include <QDir>
#include <filesystem>
#include <system_error>

#include "common/compass_error.h"

namespace dc {

QString validation_export_directory(const QString& data_dir) {
    const QString directory = QDir(data_dir).filePath(QStringLiteral("exports"));
    const std::filesystem::path path(directory.toStdU16String());
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!error && !std::filesystem::is_directory(path, error) && !error)
        error = std::make_error_code(std::errc::not_a_directory);  // a file stands there
    if (error)
        throw CompassError(QStringLiteral("无法创建目录“%1”：%2")
                               .arg(directory, QString::fromLocal8Bit(error.message())));
    return directory;
}

QString validation_export_file_name(const ValidationRun& run, const QDateTime& click_time) {
    return QStringLiteral("历史验证结果_%1_%2期_%3.xlsx")
        .arg(kind_text(run.data_type))
        .arg(run.validation_periods)
        .arg(click_time.toString(QStringLiteral("yyyyMMdd_HHmmss")));
}

}  // namespace dc
