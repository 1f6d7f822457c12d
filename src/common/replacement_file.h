#pragma once

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <memory>

namespace dc {

// The one way the program saves a file whole, for text files and workbooks alike: the new
// content takes the place of `target` only once it is complete. Until commit() the target
// stays exactly as it was, and whatever was written is dropped with this object.
//
// The new content goes into Qt's save file, which on Linux has no name at all until
// commit() links it in place of the target: a process that ends mid-write, even killed or
// leaving by _Exit while a worker writes, leaves nothing behind. A writer that opens
// files by name (libxlsxwriter) reaches that file through /proc/self/fd. Where the save
// file refuses the target (a directory, a file it may not write), such a writer still gets
// a nameless file of its own in the target's directory, so it or the final rename fails
// with the reason it always gave; only where no nameless file can be had (no /proc,
// another system, a missing directory) is it a temporary name beside the target (the same
// directory, so the last step is one rename on one file system), made here first so a
// directory that takes no file is refused with the system's reason, not inside the
// writer (libxlsxwriter prints its own failures to stderr). A target that is a
// symbolic link is replaced at the end of the link, so the link stays. A target that is a
// device or a pipe (/dev/null) is written in place instead, and commit() only flushes it.
class ReplacementFile {
public:
    // Who writes the new content: through Qt (device()) or by opening a path
    // (temporary_path()).
    enum class Writer { ThroughQt, ByPath };

    explicit ReplacementFile(const QString& target, Writer writer = Writer::ByPath);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // For Writer::ThroughQt: the new content's file, open for writing. Throws CompassError
    // naming the target and the reason (common/file_error.h) when it takes no replacement.
    QFileDevice& device();

    // For Writer::ByPath: where the new content is to be written, opened and truncated by
    // the writer; nothing visible stands there yet.
    const QString& temporary_path() const { return temporary_; }

    // For Writer::ByPath: throws the CompassError commit() would, when no file could be
    // made for the writer at temporary_path(); a writer should not be let loose on it then.
    void require_temporary() const;

    // Flushes the written file to disk, gives it the permissions of the file it replaces
    // and puts it in place of the target. Throws CompassError naming the target and the
    // reason when that fails.
    void commit();

private:
    void open_for_path_writer();
    void commit_nameless();
    void commit_named();
    QString failure_text(const QString& reason) const;

    QString shown_target_;  // as the caller gave it, for the failures' texts
    QString target_;
    QString temporary_;
    std::unique_ptr<QSaveFile> save_file_;  // the new content, while the save file took the target
    std::unique_ptr<QFile> in_place_file_;  // a device or pipe opened for a writer through Qt
    QString refusal_;                       // why the target takes no replacement from a writer through Qt
    int nameless_ = -1;                     // a nameless file of our own, for a target the save file refused
    bool owns_temporary_ = false;           // a named temporary of ours, removed unless committed
    bool in_place_ = false;
    bool committed_ = false;
};

}  // namespace dc
