#pragma once

#include <QByteArray>

namespace dc {

// Whether QSettings would read a value of this INI text as a serialized Qt object
// ("@Variant(…)" or "@DateTime(…)", however the "@" and the name are spelled with quotes
// and escapes). It decodes those with QDataStream as it parses the file, before any
// value is asked for, and a damaged one can make it allocate many gigabytes or abort.
// The program writes only text, so a file that holds one is not one of its own.
bool holds_serialized_values(const QByteArray& ini);

}  // namespace dc
