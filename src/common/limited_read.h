#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QIODevice;

namespace dc {

// The most any file or stream is read into memory: far above any real draw history,
// settings or history file, and it keeps an endless input such as /dev/urandom from
// being read without end.
inline constexpr qint64 max_input_bytes = 64LL * 1024 * 1024;

// The reason given when an input is longer than the limit.
QString input_too_large_reason();

// Reads `path` ("-" for standard input) whole. Throws CompassError naming the file and the
// reason (common/file_error.h) when it cannot be opened or read, or input_too_large_reason() past `limit`.
QByteArray read_limited_file(const QString& path, qint64 limit = max_input_bytes);

// Reads an open device to its end in the same way.
QByteArray read_limited(QIODevice& device, qint64 limit = max_input_bytes);

}  // namespace dc
