/*
 * Builds a zip archive wholly in memory: zip_of has libzip write into a growable buffer source,
 * and contents_of copies the bytes out once zip_close has written them.
 */
#include "support/zip_archive.h"

#include <zip.h>

#include <stdexcept>

namespace dc::test {
namespace {

// The archive's bytes, read back from the buffer zip_close wrote them to.
QByteArray contents_of(zip_source_t* buffer) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    QByteArray out;
    // If the buffer cannot be measured or opened, the result stays empty.
    if (zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0) {
        out.resize(static_cast<qsizetype>(stat.size));
        zip_source_read(buffer, out.data(), stat.size);
        zip_source_close(buffer);
    }
    return out;
}

}  // namespace

QByteArray zip_of(const std::vector<std::pair<QString, QByteArray>>& entries, ZipMethod method) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    if (!archive) {
        // The message is copied first, because zip_error_fini frees the text zip_error_strerror
        // returned.
        const std::runtime_error failure(zip_error_strerror(&error));
        zip_error_fini(&error);
        throw failure;
    }
    zip_error_fini(&error);
    // zip_close drops the archive's own reference; this extra one keeps the buffer alive until
    // zip_source_free.
    zip_source_keep(buffer);  // read back after zip_close
    for (const auto& [name, bytes] : entries) {
        // The final 0 leaves the bytes owned by `entries`; libzip reads them only in zip_close, so
        // they must outlive it.
        zip_source_t* data = zip_source_buffer(archive, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0);
        const zip_int64_t index = data ? zip_file_add(archive, name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0 || (method == ZipMethod::store &&
                          zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) < 0))
            throw std::runtime_error(zip_strerror(archive));
    }
    if (zip_close(archive) < 0)
        throw std::runtime_error(zip_strerror(archive));
    QByteArray out = contents_of(buffer);
    zip_source_free(buffer);
    return out;
}

}  // namespace dc::test
