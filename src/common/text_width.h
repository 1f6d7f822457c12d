#pragma once

#include <QString>
#include <QStringView>

namespace dc {

// Widths in reports and files count code points: a Chinese character counts as one,
// and so does a character outside the BMP.
qsizetype code_point_count(QStringView text);

// Pads with spaces on the right (left-aligned) or on the left (right-aligned) up to
// `width` code points; text already as wide or wider is returned unchanged.
QString pad_right(const QString& text, qsizetype width);
QString pad_left(const QString& text, qsizetype width);

}  // namespace dc
