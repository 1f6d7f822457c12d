#pragma once

#include "common/limited_read.h"

#include <QByteArray>
#include <QString>
#include <optional>

struct zip;

namespace dc {

// A zip archive held in memory, read with libzip. Entries are inflated only up to
// `limit`, so a small archive that inflates to gigabytes (a zip bomb) is refused.
class ZipArchive {
public:
    // Throws CompassError with unreadable_workbook_reason() when the bytes are no archive.
    explicit ZipArchive(const QByteArray& bytes, qint64 limit = max_input_bytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // The entry's bytes, or nothing when the archive has no entry of that name. Throws
    // CompassError when it inflates past the limit or cannot be inflated.
    std::optional<QByteArray> entry(const QString& name) const;

private:
    QByteArray bytes_;  // libzip reads from it without a copy of its own
    qint64 limit_;
    zip* archive_ = nullptr;
};

}  // namespace dc
