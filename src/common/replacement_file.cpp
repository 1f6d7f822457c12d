#include "common/replacement_file.h"

#include "common/compass_error.h"
#include "common/device_or_pipe.h"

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

// Qt's save file, which on Linux has no name until its commit and does the rest of a
// commit the way this class needs: it flushes to disk, keeps the replaced file's
// permissions and links the file in place, through a temporary name when a target exists.
// The writer reaches it by its descriptor under /proc; nothing where that is missing or
// the save file refuses the target (an existing file it may not write, a directory): the
// named temporary then lets the writer fail, or succeed, exactly as it always has.
std::unique_ptr<QSaveFile> open_nameless_file(const QString& target) {
#if defined(Q_OS_LINUX)
    if (!QFileInfo(QStringLiteral("/proc/self/fd")).isDir())
        return nullptr;
    auto file = std::make_unique<QSaveFile>(target);
    if (file->open(QIODevice::WriteOnly))
        return file;
#else
    Q_UNUSED(target);
#endif
    return nullptr;
}

}  // namespace

ReplacementFile::ReplacementFile(const QString& target)
    : target_(end_of_links(target)), in_place_(is_device_or_pipe(target_)) {
    if (in_place_) {
        temporary_ = target_;
        return;
    }
    unnamed_ = open_nameless_file(target_);
    temporary_ = unnamed_ ? QStringLiteral("/proc/self/fd/%1").arg(unnamed_->handle()) : temporary_path_for(target_);
}

ReplacementFile::~ReplacementFile() {
    // Removing a device that was written in place would take it from every other program;
    // an uncommitted save file drops its content itself.
    if (!committed_ && !in_place_ && !unnamed_) {
        std::error_code ignored;
        std::filesystem::remove(filesystem_path(temporary_), ignored);
    }
}

void ReplacementFile::commit() {
    if (in_place_)
        return;
    if (unnamed_) {
        if (!unnamed_->commit())
            throw CompassError(unnamed_->errorString());
        committed_ = true;
        return;
    }
    commit_named();
}

void ReplacementFile::commit_named() {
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
