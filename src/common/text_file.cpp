#include "common/text_file.h"

#include "common/compass_error.h"
#include "common/file_error.h"
#include "common/replacement_file.h"

#include <QStringEncoder>

namespace dc {
namespace {

// The file being written, replaced whole on finish() (common/replacement_file.h). Every
// failure names the file and its reason.
class OpenTarget {
public:
    OpenTarget(const QString& path, bool text)
        : path_(path), replacement_(path, ReplacementFile::Writer::ThroughQt), device_(replacement_.device()) {
        // Each "\n" written becomes the platform's line end.
        device_.setTextModeEnabled(text);
    }

    void write(const QByteArray& bytes) {
        if (device_.write(bytes) != bytes.size())
            throw CompassError(
                file_failure_text(FileAccess::Write, path_, file_error_reason(device_, FileAccess::Write)));
    }

    void finish() { replacement_.commit(); }

private:
    QString path_;
    ReplacementFile replacement_;
    QFileDevice& device_;
};

void write_file(const QString& path, const QByteArray& bytes, bool text) {
    OpenTarget target(path, text);
    target.write(bytes);
    target.finish();
}

}  // namespace

void write_text_file(const QString& path, const QString& text) {
    write_file(path, text.toUtf8(), true);
}

void write_text_file(const QString& path, const std::function<void(const TextSink&)>& produce) {
    OpenTarget target(path, true);
    // One encoder for all pieces, so a character split between two pieces stays whole.
    QStringEncoder utf8(QStringEncoder::Utf8);
    produce([&](QStringView piece) { target.write(utf8.encode(piece)); });
    target.finish();
}

void write_binary_file(const QString& path, const QByteArray& bytes) {
    write_file(path, bytes, false);
}

}  // namespace dc
