/*
 * Measures text in code points and pads by that measure, so both pad functions agree on width.
 */
#include "common/text_width.h"

namespace dc {

qsizetype code_point_count(QStringView text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair counts once, so its low half is skipped; an unpaired half counts by
        // itself.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

QString pad_right(const QString& text, qsizetype width) {
    const qsizetype missing = width - code_point_count(text);
    return missing > 0 ? text + QString(missing, u' ') : text;
}

QString pad_left(const QString& text, qsizetype width) {
    const qsizetype missing = width - code_point_count(text);
    return missing > 0 ? QString(missing, u' ') + text : text;
}

}  // namespace dc
