#include "common/text_file.h"

#include "common/compass_error.h"

#include <QSaveFile>

namespace dc {
namespace {

void write_file(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode) {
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
