#include "common/limited_read.h"

#include "common/compass_error.h"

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

QByteArray read_limited_file(const QString& path, qint64 limit) {
    QFile file;
    if (!open_input(file, path))
        throw CompassError(file.errorString());
    QByteArray bytes = read_limited(file, limit);
    if (file.error() != QFileDevice::NoError)
        throw CompassError(file.errorString());
    return bytes;
}

}  // namespace dc
