/*
 * Reads typed value sets and digit sets into the forms that the ticket conditions hold.
 * Punctuation is first normalised, then the text is split at commas and each part is checked. A
 * value part is resolved to positions in the indicator's list of texts, while digits become bits
 * of a mask. Bad input comes back as a message in `error`, which callers need to check before
 * using the result.
 */
#include "stats/tickets/ticket_filter.h"

#include <algorithm>

namespace dc {

namespace {

// Ranges only make sense where the values are numbers in order: 和值 and 跨度.
bool takes_ranges(Indicator indicator) {
    return indicator == Indicator::Sum || indicator == Indicator::Span;
}

// Full-width commas and colons, as a Chinese input method types them, read as ASCII.
QString plain_punctuation(QString text) {
    text.replace(QChar(0xff0c), u',');
    // U+3001 is the enumeration comma "、", accepted as a separator too.
    text.replace(QChar(0x3001), u',');
    text.replace(QChar(0xff1a), u':');
    return text;
}

// Inclusive positions in the indicator's list of texts, not the values themselves; both stay -1
// when `error` is set.
struct ValueRange {
    qsizetype first = -1;
    qsizetype last = -1;
    std::optional<QString> error;
};

// An exact match is tried before a range, so a listed text is never split at a dash.
ValueRange read_item(Indicator indicator, const QStringList& texts, const QString& item) {
    const qsizetype single = texts.indexOf(item);
    if (single >= 0)
        return {single, single, std::nullopt};
    // The search starts at the second character, so a leading dash is not taken as a separator and
    // "-5" is refused as an unknown value.
    const qsizetype dash = item.indexOf(u'-', 1);
    if (takes_ranges(indicator) && dash > 0) {
        const qsizetype first = texts.indexOf(item.left(dash).trimmed());
        const qsizetype last = texts.indexOf(item.mid(dash + 1).trimmed());
        if (first >= 0 && last >= 0) {
            // The order compared is that of the list: in "9-3" the start is listed after the end,
            // and the range is refused, not swapped.
            if (first > last)
                return {-1, -1, QStringLiteral("%1的范围 %2 起点大于终点").arg(indicator_name(indicator), item)};
            return {first, last, std::nullopt};
        }
    }
    return {-1, -1,
            QStringLiteral("%1没有“%2”这个值（可选：%3）")
                .arg(indicator_name(indicator), item,
                     takes_ranges(indicator) ? texts.first() + u'-' + texts.last() : texts.join(u','))};
}

}  // namespace

// Marking positions first makes duplicates and overlaps harmless: "10-12,11" yields three values,
// in list order whatever order was typed. Blank parts are skipped, so blank text gives an empty
// list without an error, which as a condition allows every value.
ValueSetReading read_value_set(Indicator indicator, int digit_count, const QString& text) {
    const QStringList& texts = indicator_value_texts(indicator, digit_count);
    std::vector<bool> chosen(static_cast<std::size_t>(texts.size()), false);
    for (const QString& part : plain_punctuation(text).split(u',')) {
        const QString item = part.trimmed();
        if (item.isEmpty())
            continue;
        const ValueRange range = read_item(indicator, texts, item);
        // The first bad part refuses the whole text; values already marked are dropped.
        if (range.error)
            return {{}, range.error};
        for (qsizetype i = range.first; i <= range.last; ++i)
            chosen[static_cast<std::size_t>(i)] = true;
    }
    ValueSetReading reading;
    for (std::size_t i = 0; i < chosen.size(); ++i)
        if (chosen[i])
            reading.values.append(texts.at(static_cast<qsizetype>(i)));
    return reading;
}

// Blank text gives an empty mask without an error, but a blank part between commas is refused, as
// in "0,,1". After a refusal `digits` may still hold the digits read before the bad one.
DigitSetReading read_digit_set(const QString& text) {
    const QString plain = plain_punctuation(text).trimmed();
    DigitSetReading reading;
    // The digits together ("0145"), or separated by commas ("0,1,4,5"), where each part
    // must then be one digit: "1,10" names no digit 10.
    const QStringList parts = plain.contains(u',') ? plain.split(u',') : QStringList{plain};
    for (const QString& part : parts) {
        const QString item = part.trimmed();
        if (plain.contains(u',') && item.size() != 1) {
            reading.error = QStringLiteral("“%1”不是 0-9 中的一个数字").arg(item);
            return reading;
        }
        for (const QChar c : item) {
            if (c < u'0' || c > u'9') {
                reading.error = QStringLiteral("“%1”不是 0-9 中的数字").arg(c);
                return reading;
            }
            // Repeated digits set the same bit again: "0145" and "01454" both give 1 + 2 + 16 + 32
            // = 51.
            reading.digits |= static_cast<DigitMask>(1U << (c.unicode() - u'0'));
        }
    }
    return reading;
}

}  // namespace dc
