#include "common/text_file.h"

#include "common/compass_error.h"
#include "common/replacement_file.h"

#include <QFile>
#include <QFileInfo>

namespace dc {
namespace {

// Refuses, before anything is written, a name that no file can take the place of; the
// descriptions are those Qt's own safe save gives, which users of these files know.
void check_replaceable(const QString& path) {
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isWritable())
        throw CompassError(QStringLiteral("Existing file %1 is not writable").arg(path));
    if (existing.isDir())
        throw CompassError(QStringLiteral("Filename refers to a directory"));
}

void write_file(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode) {
    check_replaceable(path);
    ReplacementFile replacement(path);
    QFile file(replacement.temporary_path());
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | mode))
        throw CompassError(file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw CompassError(file.errorString());
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw CompassError(file.errorString());
    replacement.commit();
}

}  // namespace

void write_text_file(const QString& path, const QString& text) {
    write_file(path, text.toUtf8(), QIODevice::Text);
}

void write_binary_file(const QString& path, const QByteArray& bytes) {
    write_file(path, bytes, QIODevice::NotOpen);
}

}  // namespace dc
