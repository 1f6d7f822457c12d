/*
 * Picks the directory for the program's data and proves it writable before returning it.
 * choose_process_data_dir gathers the two candidate paths, the installed test and the platform's
 * rule, and choose_data_dir takes them all as arguments and decides. The probing creates
 * directories, so a successful choice leaves its directory on disk.
 */
#include "settings/data_dir.h"

#include "settings/user_location.h"
#include "settings/writable_directory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace dc {

namespace {

// The empty directory goes with a non-empty failure, which is what makes usable() false.
DataDirChoice failed_choice(const QString& directory, const QString& reason) {
    return {{}, QStringLiteral("无法创建数据目录 %1：%2").arg(directory, reason)};
}

}  // namespace

DataDirChoice choose_data_dir(const QString& beside_executable, const QString& per_user, bool installed,
                              UnwritableBeside unwritable) {
    if (!installed) {
        const auto failure = prepare_writable_directory(beside_executable);
        if (!failure) {
            return {beside_executable, {}};
        }
        if (unwritable == UnwritableBeside::Fail) {
            return failed_choice(beside_executable, *failure);
        }
    }
    // Reached by an installed copy, or by another whose own place failed under UsePerUser; that
    // first failure is dropped, so only the per-user reason can be reported.
    if (const auto failure = prepare_writable_directory(per_user)) {
        return failed_choice(per_user, *failure);
    }
    return {per_user, {}};
}

DataDirChoice choose_process_data_dir() {
    const QString executable_dir = QCoreApplication::applicationDirPath();
#if defined(Q_OS_WIN)
    constexpr UnwritableBeside unwritable = UnwritableBeside::Fail;
#else
    constexpr UnwritableBeside unwritable = UnwritableBeside::UsePerUser;
#endif
    return choose_data_dir(data_dir_beside_executable(), per_user_data_dir(), runs_from_installation(executable_dir),
                           unwritable);
}

QString data_dir_beside_executable() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data"));
}

QString per_user_data_dir() {
    // Not AppDataLocation: that would need an application name, which also names the
    // window class and the title of untitled windows.
    return user_location(QStandardPaths::GenericDataLocation, "XDG_DATA_HOME") + QStringLiteral("/digit-compass");
}

bool runs_from_installation(const QString& executable_dir) {
#if defined(Q_OS_WIN)
    return QFileInfo::exists(QDir(executable_dir).filePath(QString::fromUtf16(windows_uninstaller_name)));
#else
    const QDir bin(executable_dir);
    if (bin.dirName() != QStringLiteral("bin")) {
        return false;
    }
    // For /opt/x/bin this looks in /opt/x/share/metainfo; a bin directory without that file beside
    // it counts as not installed.
    return QFileInfo::exists(bin.filePath(QStringLiteral("../share/metainfo/io.github.digit_compass.metainfo.xml")));
#endif
}

}  // namespace dc
