#include "common/text_file.h"

#include "common/compass_error.h"
#include "common/special_file.h"

#include <QFile>
#include <QSaveFile>

namespace dc {
namespace {

// A device or a pipe takes the bytes as they come; there is no old content to keep whole.
void write_in_place(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | mode))
        throw CompassError(file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw CompassError(file.errorString());
}

void write_file(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode) {
    if (is_special_file(path))
        return write_in_place(path, bytes, mode);
    // QSaveFile writes a temporary file beside the target and renames it over the old
    // one on commit, so a crash or a full disk never leaves a half-written file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | mode))
        throw CompassError(file.errorString());
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw CompassError(file.errorString());
}

}  // namespace

void write_text_file(const QString& path, const QString& text) {
    write_file(path, text.toUtf8(), QIODevice::Text);
}

void write_binary_file(const QString& path, const QByteArray& bytes) {
    write_file(path, bytes, QIODevice::NotOpen);
}

}  // namespace dc
