#include "draws/import/text_decoding.h"

#include <QStringDecoder>
#include <optional>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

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

#if defined(Q_OS_WIN)
// The text of `bytes` in a Windows code page; empty where the system lacks the code page.
std::optional<QString> decode_code_page(UINT code_page, const QByteArray& bytes) {
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(code_page, 0, bytes.constData(), size, nullptr, 0);
    if (length <= 0)
        return std::nullopt;
    QString text(length, Qt::Uninitialized);
    MultiByteToWideChar(code_page, 0, bytes.constData(), size, reinterpret_cast<wchar_t*>(text.data()), length);
    return text;
}

// Qt for Windows is built without ICU, so it has no GB18030 of its own; Windows has it as
// code page 54936. Where that is missing (Wine), GBK (936), the part of GB18030 that
// Chinese Windows wrote for decades, still reads every common character.
QString decode_gb18030(const QByteArray& bytes) {
    constexpr UINT gb18030_code_page = 54936;
    constexpr UINT gbk_code_page = 936;
    if (auto text = decode_code_page(gb18030_code_page, bytes))
        return *text;
    if (auto text = decode_code_page(gbk_code_page, bytes))
        return *text;
    return without_byte_order_mark(QString::fromUtf8(bytes));
}
#else
QString decode_gb18030(const QByteArray& bytes) {
    // Finding the converter by its name costs far more than a short file's decoding.
    thread_local QStringDecoder gb18030("GB18030", QStringConverter::Flag::Stateless);
    if (!gb18030.isValid())
        return without_byte_order_mark(QString::fromUtf8(bytes));
    return gb18030.decode(bytes);
}
#endif

}  // namespace

QString decode_text(const QByteArray& bytes) {
    if (const auto utf16 = utf16_by_mark(bytes)) {
        QStringDecoder decoder(*utf16);
        return without_byte_order_mark(decoder.decode(bytes));
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return without_byte_order_mark(std::move(text));
    return decode_gb18030(bytes);
}

}  // namespace dc
