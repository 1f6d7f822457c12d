#include "common/replacement_file.h"

#include "common/compass_error.h"
#include "common/special_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <filesystem>
#include <iterator>
#include <system_error>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <io.h>
#endif

namespace dc {
namespace {

// The file a chain of symbolic links ends at, even when that file does not exist yet; the
// path itself when it is no link or the chain does not end.
QString end_of_links(const QString& path) {
    QFileInfo info(path);
    int depth = 128;
    while (--depth > 0 && info.isSymLink())
        info.setFile(info.symLinkTarget());
    return depth > 0 ? info.filePath() : path;
}

// The target's name and six random letters or digits, beside the target: the names Qt's
// own safe save gives its temporary files, so a file left by a crash looks as it always has.
QString temporary_path_for(const QString& target) {
    static constexpr char16_t letters[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int letter_count = static_cast<int>(std::size(letters)) - 1;
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QChar(letters[QRandomGenerator::global()->bounded(letter_count)]);
    const QFileInfo info(target);
    return info.dir().filePath(info.fileName() + u'.' + suffix);
}

std::filesystem::path filesystem_path(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// Best effort, as a save without it is still whole once the rename is done: a crash of the
// whole system right after the rename should not find the new name on empty blocks.
void flush_to_disk(const QString& path) {
#if defined(Q_OS_UNIX)
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        ::fsync(file.handle());
#elif defined(Q_OS_WIN)
    QFile file(path);
    if (file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        ::_commit(file.handle());
#else
    Q_UNUSED(path);
#endif
}

}  // namespace

ReplacementFile::ReplacementFile(const QString& target)
    : target_(end_of_links(target)), in_place_(is_special_file(target_)) {
    temporary_ = in_place_ ? target_ : temporary_path_for(target_);
}

ReplacementFile::~ReplacementFile() {
    // Removing a device that was written in place would take it from every other program.
    if (!committed_ && !in_place_) {
        std::error_code ignored;
        std::filesystem::remove(filesystem_path(temporary_), ignored);
    }
}

void ReplacementFile::commit() {
    if (in_place_)
        return;
    flush_to_disk(temporary_);
    // A replaced file keeps its permissions; a new one has those of any new file.
    if (QFileInfo::exists(target_))
        QFile::setPermissions(temporary_, QFile::permissions(target_));
    std::error_code error;
    std::filesystem::rename(filesystem_path(temporary_), filesystem_path(target_), error);
    if (error)
        throw CompassError(QString::fromLocal8Bit(error.message()));
    committed_ = true;
}

}  // namespace dc
