#pragma once

#include <QSaveFile>
#include <QString>
#include <memory>

namespace dc {

// A file that takes the place of `target` only once it is complete, for writers that
// need a path of their own to write to (the workbooks); text files go through
// write_text_file. Until commit() the target stays exactly as it was, and whatever was
// written is dropped with this object.
//
// Where the system allows it (Linux), the new content goes into a file that has no name
// at all until commit() links it in place of the target, reached by the writer through
// /proc/self/fd: a process that ends mid-write, even killed or leaving by _Exit while a
// worker writes, leaves nothing behind. Elsewhere, and when no such file can be opened,
// it is written under a temporary name beside the target (the same directory, so the
// last step is one rename on one file system). A target that is a symbolic link is
// replaced at the end of the link, so the link stays. A target that is a device or a pipe
// (/dev/null) is written in place instead: it is its own temporary path and commit() does
// nothing.
class ReplacementFile {
public:
    explicit ReplacementFile(const QString& target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Where the new content is to be written, opened and truncated by the writer; nothing
    // visible stands there yet.
    const QString& temporary_path() const { return temporary_; }

    // Flushes the written file to disk, gives it the permissions of the file it replaces
    // and puts it in place of the target. Throws CompassError with the system's
    // description when that fails.
    void commit();

private:
    void commit_named();

    QString target_;
    QString temporary_;
    std::unique_ptr<QSaveFile> unnamed_;  // set while the content goes into a nameless file
    bool in_place_ = false;
    bool committed_ = false;
};

}  // namespace dc
