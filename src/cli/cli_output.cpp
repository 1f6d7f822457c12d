/*
 * Writes command results as UTF-8 to the standard streams, or a report to a named file. The print
 * functions share one byte writer, while a report reaches standard output piece by piece through
 * its own encoder and is flushed before it counts as written. A failed report comes back as text
 * for the caller to print.
 */
#include "cli/cli_output.h"

#include "common/compass_error.h"
#include "common/text_file.h"

#include <QStringEncoder>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace dc::cli {
namespace {

bool write_utf8(std::FILE* stream, const QString& text) {
    // Lengths are taken from the encoded bytes, not the text: 期 is one QChar but three bytes.
    const QByteArray bytes = text.toUtf8();
    return std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream) ==
           static_cast<std::size_t>(bytes.size());
}

}  // namespace

void print_out(const QString& text) {
    write_utf8(stdout, text);
}

void print_error(const QString& text) {
    print_error_text(text + u'\n');
}

void print_error_text(const QString& text) {
    write_utf8(stderr, text);
}

// An Info followed by an Error prints one line and gives true; only Infos, or no messages, give
// false.
bool print_refusals(const UserMessages& messages) {
    bool printed = false;
    for (const UserMessage& message : messages) {
        if (message.kind == UserMessage::Kind::Info)
            continue;
        print_error(message.text);
        printed = true;
    }
    return printed;
}

std::optional<QString> write_report(const ReportProducer& produce, const std::optional<QString>& path) {
    if (path) {
        try {
            write_text_file(*path, produce);
        } catch (const CompassError& error) {
            return error.description();  // it names the file
        }
        return std::nullopt;
    }
    // One encoder for all pieces, so a character split between two pieces stays whole.
    QStringEncoder utf8(QStringEncoder::Utf8);
    bool written = true;
    produce([&](QStringView piece) {
        const QByteArray bytes = utf8.encode(piece);
        // The write comes before `&& written`, so later pieces are still tried and one success
        // cannot hide an earlier failure.
        written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) ==
                      static_cast<std::size_t>(bytes.size()) &&
                  written;
    });
    // A closed pipe or a full disk must not pass for a finished report.
    if (!written || std::fflush(stdout) != 0)
        return QStringLiteral("无法写入标准输出：%1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return std::nullopt;
}

std::optional<QString> write_report(const QString& report, const std::optional<QString>& path) {
    return write_report([&report](const TextSink& sink) { sink(report); }, path);
}

}  // namespace dc::cli
