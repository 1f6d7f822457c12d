#pragma once

// Lets GoogleTest show Qt strings as text in failure messages. Include it in every
// test file that compares QString or QStringView values.

#include <QString>
#include <QStringView>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(QStringView text, std::ostream* out) {
    *out << '"' << text.toString().toStdString() << '"';
}
