#pragma once

#include <QStringView>

namespace dc {

// `text` without the white space at either end: what QChar::isSpace calls space, the
// ideographic space U+3000 and the no-break space U+00A0 included, as typed into an entry
// or left around a feed's lines.
QStringView trim_space(QStringView text);

}  // namespace dc
