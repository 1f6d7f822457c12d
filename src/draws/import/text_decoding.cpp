/*
 * Picks one encoding for the whole text, trying the byte order mark first, then UTF-8, then
 * GB18030.
 */
#include "draws/import/text_decoding.h"

#include <QStringDecoder>
#include <optional>

namespace dc {
namespace {

QString without_byte_order_mark(QString text) {
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

std::optional<QStringConverter::Encoding> utf16_by_mark(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

}  // namespace

QString decode_text(const QByteArray& bytes) {
    if (const auto utf16 = utf16_by_mark(bytes)) {
        QStringDecoder decoder(*utf16);
        return without_byte_order_mark(decoder.decode(bytes));
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    // One invalid sequence rejects UTF-8 for all the bytes, and the GB18030 decoder then starts
    // again from the first byte.
    if (!utf8.hasError())
        return without_byte_order_mark(std::move(text));
    // Finding the converter by its name costs far more than a short file's decoding.
    thread_local QStringDecoder gb18030("GB18030", QStringConverter::Flag::Stateless);
    // Not every Qt build has a GB18030 converter; without one the bytes are read as UTF-8, with
    // U+FFFD for what does not fit.
    if (!gb18030.isValid())
        return without_byte_order_mark(QString::fromUtf8(bytes));
    return gb18030.decode(bytes);
}

}  // namespace dc
