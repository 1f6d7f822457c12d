/*
 * Opens a zip archive held in memory through libzip and inflates single entries on request. The
 * constructor either leaves an open archive or throws, so entry() can use the handle unchecked.
 * Every entry is held to the same size limit, first by the size the directory states and then by
 * the bytes that really come out.
 */
#include "draws/import/zip_archive.h"

#include "common/compass_error.h"
#include "draws/import/import_reasons.h"

#include <zip.h>

#include <algorithm>
#include <memory>

namespace dc {
namespace {

QString zip_error_text(zip_error_t* error) {
    return QString::fromUtf8(zip_error_strerror(error));
}

QString too_large_detail(const QString& name, qint64 limit) {
    return QStringLiteral("%1解压后大于%2 MiB").arg(name).arg(limit / (1024 * 1024));
}

struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

}  // namespace

ZipArchive::ZipArchive(const QByteArray& bytes, qint64 limit) : bytes_(bytes), limit_(limit) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(bytes_.constData(), static_cast<zip_uint64_t>(bytes_.size()), 0, &error);
    if (source)
        archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive_) {
        // Copied before zip_error_fini(), which may release the text.
        const QString detail = zip_error_text(&error);
        zip_error_fini(&error);
        // An opened archive takes over the source; after a failed open it still belongs to the
        // caller and must be freed here.
        if (source)
            zip_source_free(source);
        throw CompassError(unreadable_workbook_reason(detail));
    }
    zip_error_fini(&error);
}

ZipArchive::~ZipArchive() {
    // Closes without writing anything back.
    zip_discard(archive_);
}

std::optional<QByteArray> ZipArchive::entry(const QString& name) const {
    const QByteArray encoded = name.toUtf8();
    zip_int64_t index = zip_name_locate(archive_, encoded.constData(), ZIP_FL_ENC_GUESS);
    if (index < 0)  // some writers spell the parts' names in another letter case
        index = zip_name_locate(archive_, encoded.constData(), ZIP_FL_ENC_GUESS | ZIP_FL_NOCASE);
    if (index < 0)
        return std::nullopt;
    zip_stat_t stat;
    zip_stat_init(&stat);
    // Refuses an entry of a stated excessive size before any memory is taken for it.
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
        stat.size > static_cast<zip_uint64_t>(limit_))
        throw CompassError(unreadable_workbook_reason(too_large_detail(name, limit_)));
    const std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0));
    if (!file)
        throw CompassError(unreadable_workbook_reason(QString::fromUtf8(zip_strerror(archive_))));
    // The size in the directory may lie: the inflated bytes are counted as they come.
    QByteArray bytes;
    bytes.resize((stat.valid & ZIP_STAT_SIZE) ? static_cast<qsizetype>(stat.size) : 0);
    qsizetype filled = 0;
    while (true) {
        // Doubles from at least 65536 bytes, but to no more than one byte past the limit: that
        // byte lets a read show that the entry is too large. As the check below throws once it is
        // filled, the buffer always has room here and a read of 0 really means the end.
        if (filled == bytes.size())
            bytes.resize(std::min<qsizetype>(std::max<qsizetype>(bytes.size() * 2, 1 << 16), limit_ + 1));
        const zip_int64_t read =
            zip_fread(file.get(), bytes.data() + filled, static_cast<zip_uint64_t>(bytes.size() - filled));
        if (read < 0)
            throw CompassError(unreadable_workbook_reason(QString::fromUtf8(zip_file_strerror(file.get()))));
        if (read == 0)
            break;
        filled += static_cast<qsizetype>(read);
        if (filled > limit_)
            throw CompassError(unreadable_workbook_reason(too_large_detail(name, limit_)));
    }
    // Cuts off the unused room: an entry of 100000 bytes fills its buffer, which grows to 200000
    // for the read that finds the end.
    bytes.truncate(filled);
    return bytes;
}

}  // namespace dc
