#pragma once

#include <QByteArray>
#include <QString>

namespace dc {

// Writes `text` as UTF-8 without byte-order mark, each "\n" becoming the platform's line
// end. The file is replaced whole: a failure part-way leaves the old file as it was.
// Throws CompassError with the system's description when the file cannot be written.
void write_text_file(const QString& path, const QString& text);

// Writes bytes exactly as given, replaced whole in the same way.
void write_binary_file(const QString& path, const QByteArray& bytes);

}  // namespace dc
