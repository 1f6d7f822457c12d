#pragma once

#include <QByteArray>
#include <QString>

namespace dc {

// A text file's bytes as text: UTF-16 when a UTF-16 byte order mark says so (Excel's
// "Unicode text"), UTF-8 without its byte order mark when the bytes are valid UTF-8, and
// otherwise GB18030, what Chinese Windows and Excel write. Never fails: bytes that fit
// neither become U+FFFD.
QString decode_text(const QByteArray& bytes);

}  // namespace dc
