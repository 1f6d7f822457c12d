#pragma once

#include <QString>

namespace dc {

// A file that takes the place of `target` only once it is complete, for writers that
// need a path of their own to write to (the workbooks); text files go through
// write_text_file, whose temporary file has no name at all until it is complete, so even
// a killed process leaves nothing half-written behind. The new content is written under
// a temporary name beside the target (the same directory, so the last step is one rename
// on one file system) and renamed over the target by commit(). Until then the target
// stays exactly as it was, and a temporary file left by any failure is removed with this
// object. A target that is a symbolic link is replaced at the end of the link, so the
// link stays. A target that is a device or a pipe (/dev/null) is written in place instead:
// it is its own temporary path and commit() does nothing.
class ReplacementFile {
public:
    explicit ReplacementFile(const QString& target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Where the new content is to be written; nothing stands there yet.
    const QString& temporary_path() const { return temporary_; }

    // Flushes the written file to disk, gives it the permissions of the file it replaces
    // and renames it over the target. Throws CompassError with the system's description
    // when the rename fails.
    void commit();

private:
    QString target_;
    QString temporary_;
    bool in_place_ = false;
    bool committed_ = false;
};

}  // namespace dc
