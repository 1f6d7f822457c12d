#pragma once

#include <QString>

namespace dc::test {

// Pads with spaces on both sides up to `width` code points; the extra space of an odd
// difference goes to the right.
QString pad_center(const QString& text, qsizetype width);

}  // namespace dc::test
