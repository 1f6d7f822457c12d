#pragma once

#include "common/text_sink.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace dc {

// Writes `text` as UTF-8 without byte-order mark, each "\n" becoming the platform's line
// end. The file is replaced whole, as every file the program saves (common/replacement_file.h):
// a failure part-way, or the process ending, leaves the old file as it was.
// Throws CompassError naming the file and the reason (common/file_error.h) when it
// cannot be written.
void write_text_file(const QString& path, const QString& text);

// The same for a text handed over piece by piece: `produce` is called once and passes
// every piece to the sink it is given, in order. Nothing replaces the old file until
// `produce` has returned; an exception from it leaves the old file as it was.
void write_text_file(const QString& path, const std::function<void(const TextSink&)>& produce);

// Writes bytes exactly as given, replaced whole in the same way.
void write_binary_file(const QString& path, const QByteArray& bytes);

}  // namespace dc
