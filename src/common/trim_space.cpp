/*
 * Narrows the view without copying, so the result lives only as long as the caller's text.
 */
#include "common/trim_space.h"

namespace dc {

QStringView trim_space(QStringView text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin].isSpace())
        ++begin;
    while (end > begin && text[end - 1].isSpace())
        --end;
    return text.mid(begin, end - begin);
}

}  // namespace dc
