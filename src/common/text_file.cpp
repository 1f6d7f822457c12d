#include "common/text_file.h"

#include "common/compass_error.h"
#include "common/device_or_pipe.h"

#include <QFile>
#include <QSaveFile>
#include <QStringEncoder>
#include <memory>

namespace dc {
namespace {

// The file being written. QSaveFile writes a temporary file beside the target and renames
// it over the old one when finished, so a crash or a full disk never leaves a half-written
// file. A device or a pipe takes the bytes in place: there is no old content to keep whole.
class OpenTarget {
public:
    OpenTarget(const QString& path, QIODevice::OpenMode mode) {
        if (is_device_or_pipe(path))
            file_ = std::make_unique<QFile>(path);
        else
            file_ = std::make_unique<QSaveFile>(path);
        if (!file_->open(QIODevice::WriteOnly | mode))
            fail();
    }

    void write(const QByteArray& bytes) {
        if (file_->write(bytes) != bytes.size())
            fail();
    }

    void finish() {
        auto* save_file = dynamic_cast<QSaveFile*>(file_.get());
        if (save_file != nullptr ? !save_file->commit() : !file_->flush())
            fail();
    }

private:
    [[noreturn]] void fail() { throw CompassError(file_->errorString()); }

    std::unique_ptr<QFileDevice> file_;
};

void write_file(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode) {
    OpenTarget target(path, mode);
    target.write(bytes);
    target.finish();
}

}  // namespace

void write_text_file(const QString& path, const QString& text) {
    write_file(path, text.toUtf8(), QIODevice::Text);
}

void write_text_file(const QString& path, const std::function<void(const TextSink&)>& produce) {
    OpenTarget target(path, QIODevice::Text);
    // One encoder for all pieces, so a character split between two pieces stays whole.
    QStringEncoder utf8(QStringEncoder::Utf8);
    produce([&](QStringView piece) { target.write(utf8.encode(piece)); });
    target.finish();
}

void write_binary_file(const QString& path, const QByteArray& bytes) {
    write_file(path, bytes, QIODevice::NotOpen);
}

}  // namespace dc
