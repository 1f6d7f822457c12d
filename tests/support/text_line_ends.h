#pragma once

#include <QByteArray>

namespace dc::test {

// What a file written as text holds for `text`: every "\n" the platform's line end, CR LF
// on Windows.
inline QByteArray with_platform_line_ends(QByteArray text) {
#if defined(_WIN32)
    text.replace("\n", "\r\n");
#endif
    return text;
}

// The text of a file written as text, with "\n" for each of the platform's line ends.
inline QByteArray without_platform_line_ends(QByteArray text) {
#if defined(_WIN32)
    text.replace("\r\n", "\n");
#endif
    return text;
}

}  // namespace dc::test
