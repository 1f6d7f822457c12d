#include "settings/ini_file_status.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

namespace dc {

namespace {

// What a first look found, valid while the file keeps the size and time QSettings's cache
// compares before it reads a file again.
struct SeenProblem {
    qint64 size = 0;
    QDateTime modified;
    QSettings::Status status = QSettings::NoError;
};

QMutex seen_problems_mutex;
QHash<QString, SeenProblem> seen_problems;

}  // namespace

QSettings::Status ini_file_status(const QSettings& file) {
    (void)file.allKeys();  // parses every section, so a broken line shows in status()
    const QFileInfo info(file.fileName());
    const QString path = info.absoluteFilePath();
    const QMutexLocker lock(&seen_problems_mutex);
    if (file.status() != QSettings::NoError) {
        seen_problems.insert(path, {info.size(), info.lastModified(), file.status()});
        return file.status();
    }
    const auto seen = seen_problems.constFind(path);
    if (seen != seen_problems.cend() && seen->size == info.size() && seen->modified == info.lastModified()) {
        return seen->status;
    }
    seen_problems.remove(path);
    return QSettings::NoError;
}

}  // namespace dc
