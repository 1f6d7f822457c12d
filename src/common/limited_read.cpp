#include "common/limited_read.h"

#include "common/compass_error.h"
#include "common/file_error.h"

#include <QFile>
#include <cstdio>

namespace dc {
namespace {

constexpr qint64 chunk_bytes = 1 << 16;

bool open_input(QFile& file, const QString& path) {
    if (path == u"-")
        return file.open(stdin, QIODevice::ReadOnly);
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly);
}

CompassError unreadable(const QFile& file, const QString& path) {
    return CompassError(file_failure_text(FileAccess::Read, path, file_error_reason(file, FileAccess::Read)));
}

}  // namespace

QString input_too_large_reason() {
    return QStringLiteral("文件大于%1 MiB，没有读取").arg(max_input_bytes / (1024 * 1024));
}

QByteArray read_limited(QIODevice& device, qint64 limit) {
    QByteArray bytes;
    // Reading in chunks instead of readAll() stops an endless device at the limit.
    while (true) {
        const QByteArray chunk = device.read(chunk_bytes);
        if (chunk.isEmpty())
            break;  // the end, or an error the caller's device reports
        bytes += chunk;
        if (bytes.size() > limit)
            throw CompassError(input_too_large_reason());
    }
    return bytes;
}

#if defined(Q_OS_WIN)
// Qt's file engine reads a Windows pipe on standard input as ended once it is momentarily
// empty, so the C library reads it, to its real end.
QByteArray read_limited_standard_input(qint64 limit) {
    QByteArray bytes;
    QByteArray chunk(chunk_bytes, Qt::Uninitialized);
    while (const std::size_t count = std::fread(chunk.data(), 1, static_cast<std::size_t>(chunk.size()), stdin)) {
        bytes.append(chunk.constData(), static_cast<qsizetype>(count));
        if (bytes.size() > limit)
            throw CompassError(input_too_large_reason());
    }
    if (std::ferror(stdin))
        throw CompassError(file_failure_text(FileAccess::Read, QStringLiteral("-"), qt_error_string()));
    return bytes;
}
#endif

QByteArray read_limited_file(const QString& path, qint64 limit) {
#if defined(Q_OS_WIN)
    if (path == u"-")
        return read_limited_standard_input(limit);
#endif
    QFile file;
    if (!open_input(file, path))
        throw unreadable(file, path);
    QByteArray bytes = read_limited(file, limit);
    if (file.error() != QFileDevice::NoError)
        throw unreadable(file, path);
    return bytes;
}

}  // namespace dc
