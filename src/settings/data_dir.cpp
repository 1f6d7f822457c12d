/*
 * Decides where the program keeps its data by trying the candidate directories in order. The
 * process-wide choice gathers both candidate paths and the installed test, then leaves the
 * decision to a function that takes them as arguments. Trying a candidate also creates it.
 */
#include "settings/data_dir.h"

#include "settings/writable_directory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace dc {

DataDirChoice choose_data_dir(const QString& beside_executable, const QString& per_user, bool installed) {
    // The helper returns a failure text, so its negation means success. The test for an installed
    // copy must stay first: it keeps the directory beside the executable from being created at
    // all.
    if (!installed && !prepare_writable_directory(beside_executable)) {
        return {beside_executable, {}};
    }
    if (const auto failure = prepare_writable_directory(per_user)) {
        return {{}, QStringLiteral("无法创建数据目录 %1：%2").arg(per_user, *failure)};
    }
    return {per_user, {}};
}

DataDirChoice choose_process_data_dir() {
    const QString executable_dir = QCoreApplication::applicationDirPath();
    return choose_data_dir(data_dir_beside_executable(), per_user_data_dir(), runs_from_installation(executable_dir));
}

QString data_dir_beside_executable() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data"));
}

QString per_user_data_dir() {
    // Not AppDataLocation: that would need an application name, which also names the
    // window class and the title of untitled windows.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/digit-compass");
}

bool runs_from_installation(const QString& executable_dir) {
    const QDir bin(executable_dir);
    if (bin.dirName() != QStringLiteral("bin")) {
        return false;
    }
    // For "/usr/bin" this looks under "/usr/share/metainfo".
    return QFileInfo::exists(bin.filePath(QStringLiteral("../share/metainfo/io.github.digit_compass.metainfo.xml")));
}

}  // namespace dc
