#include "common/replacement_file.h"

#include "common/compass_error.h"
#include "common/device_or_pipe.h"
#include "common/file_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <filesystem>
#include <iterator>
#include <system_error>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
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

// Whether a writer can reach an open file by a path under /proc/self/fd.
bool descriptors_have_paths() {
#if defined(Q_OS_LINUX)
    return QFileInfo(QStringLiteral("/proc/self/fd")).isDir();
#else
    return false;
#endif
}

// A nameless file in the target's directory, reached through /proc/self/fd; -1 where the
// system has none or the directory takes no file (missing, not writable).
int open_nameless_file(const QString& target) {
#if defined(Q_OS_LINUX) && defined(O_TMPFILE)
    if (!descriptors_have_paths())
        return -1;
    const QByteArray directory = QFile::encodeName(QFileInfo(target).absolutePath());
    // Readable by the owner alone until the commit gives it the replaced file's permissions.
    const mode_t mode = QFileInfo::exists(target) ? 0600 : 0666;
    return ::open(directory.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
#else
    Q_UNUSED(target);
    return -1;
#endif
}

QString descriptor_path(int descriptor) {
    return QStringLiteral("/proc/self/fd/%1").arg(descriptor);
}

// Made empty and closed, so a writer that opens it by path finds it there, and a folder
// that takes no file is refused here with the system's reason instead of inside the writer.
bool reserve_file(const QString& path, QString& reason) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return true;
    reason = file_error_reason(file, FileAccess::Write);
    return false;
}

}  // namespace

ReplacementFile::ReplacementFile(const QString& target, Writer writer)
    : shown_target_(target), target_(end_of_links(target)), in_place_(is_device_or_pipe(target_)) {
    if (writer == Writer::ByPath) {
        open_for_path_writer();
        return;
    }
    // The target as given, so a refusal names it as the user wrote it.
    if (in_place_) {
        in_place_file_ = std::make_unique<QFile>(target);
        if (!in_place_file_->open(QIODevice::WriteOnly))
            refusal_ = failure_text(file_error_reason(*in_place_file_, FileAccess::Write));
        return;
    }
    save_file_ = std::make_unique<QSaveFile>(target);
    if (!save_file_->open(QIODevice::WriteOnly)) {
        refusal_ = failure_text(file_error_reason(*save_file_, FileAccess::Write));
        save_file_.reset();
    }
}

void ReplacementFile::open_for_path_writer() {
    if (in_place_) {
        temporary_ = target_;
        return;
    }
    if (descriptors_have_paths()) {
        auto save_file = std::make_unique<QSaveFile>(target_);
        if (save_file->open(QIODevice::WriteOnly)) {
            save_file_ = std::move(save_file);
            temporary_ = descriptor_path(save_file_->handle());
            return;
        }
    }
    nameless_ = open_nameless_file(target_);
    if (nameless_ >= 0) {
        temporary_ = descriptor_path(nameless_);
        return;
    }
    temporary_ = temporary_path_for(target_);
    QString reason;
    if (reserve_file(temporary_, reason))
        owns_temporary_ = true;
    else
        refusal_ = failure_text(reason);
}

QString ReplacementFile::failure_text(const QString& reason) const {
    return file_failure_text(FileAccess::Write, shown_target_, reason);
}

void ReplacementFile::require_temporary() const {
    if (!refusal_.isEmpty())
        throw CompassError(refusal_);
}

ReplacementFile::~ReplacementFile() {
    // An uncommitted save file or nameless file drops its content itself; removing a
    // device that was written in place would take it from every other program.
    if (nameless_ >= 0) {
        ::close(nameless_);
        return;
    }
    if (!committed_ && owns_temporary_) {
        std::error_code ignored;
        std::filesystem::remove(filesystem_path(temporary_), ignored);
    }
}

QFileDevice& ReplacementFile::device() {
    QFileDevice* file = in_place_file_ ? static_cast<QFileDevice*>(in_place_file_.get()) : save_file_.get();
    if (file == nullptr || !file->isOpen())
        throw CompassError(refusal_);
    return *file;
}

void ReplacementFile::commit() {
    if (in_place_) {
        if (in_place_file_ && !in_place_file_->flush())
            throw CompassError(failure_text(file_error_reason(*in_place_file_, FileAccess::Write)));
        return;
    }
    if (save_file_) {
        if (!save_file_->commit())
            throw CompassError(failure_text(file_error_reason(*save_file_, FileAccess::Write)));
        committed_ = true;
        return;
    }
    require_temporary();
    if (nameless_ >= 0)
        commit_nameless();
    commit_named();
}

void ReplacementFile::commit_nameless() {
#if defined(Q_OS_LINUX)
    // The content gets a temporary name beside the target first, then the same last step
    // as a named temporary: a failing rename then fails as it always did.
    const QString named = temporary_path_for(target_);
    const QByteArray from = QFile::encodeName(descriptor_path(nameless_));
    if (::linkat(AT_FDCWD, from.constData(), AT_FDCWD, QFile::encodeName(named).constData(), AT_SYMLINK_FOLLOW) != 0)
        throw CompassError(failure_text(file_error_reason(errno, FileAccess::Write)));
    ::close(nameless_);
    nameless_ = -1;
    temporary_ = named;
    owns_temporary_ = true;
#endif
}

void ReplacementFile::commit_named() {
    flush_to_disk(temporary_);
    // A replaced file keeps its permissions; a new one has those of any new file.
    if (QFileInfo::exists(target_))
        QFile::setPermissions(temporary_, QFile::permissions(target_));
    std::error_code error;
    std::filesystem::rename(filesystem_path(temporary_), filesystem_path(target_), error);
    if (error)
        throw CompassError(failure_text(file_error_reason(error, FileAccess::Write)));
    committed_ = true;
}

}  // namespace dc
