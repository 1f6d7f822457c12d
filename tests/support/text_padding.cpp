/*
 * Centres text by code points: two characters in a width of 5 get one space before, two after.
 */
#include "support/text_padding.h"

#include "common/text_width.h"

namespace dc::test {

QString pad_center(const QString& text, qsizetype width) {
    const qsizetype missing = width - code_point_count(text);
    if (missing <= 0)
        return text;
    const qsizetype left = missing / 2;
    return QString(left, u' ') + text + QString(missing - left, u' ');
}

}  // namespace dc::test
