/*
 * Composes feed text line by line, padding each line to the field count of its kind.
 */
#include "support/sample_feed.h"

namespace dc::test {

// Digits are taken by position, so a short list is completed from its end: "7" alone gives 7, 2, 3
// for three positions.
QString feed_line(LotteryKind kind, const QString& issue, const QStringList& digits, const QString& separator) {
    const QStringList default_digits{"1", "2", "3", "4", "5"};
    QStringList fields{issue, QStringLiteral("2024-01-01")};
    for (int i = 0; i < position_count(kind); ++i)
        fields << (i < digits.size() ? digits[i] : default_digits[i]);
    // Fillers run 77, 88, 99 and so on.
    for (int filler = 7; fields.size() < field_count(kind); ++filler)
        fields << QString::number(filler * 11);
    return fields.join(separator);
}

QString feed_line(LotteryKind kind, std::int64_t issue, const QStringList& digits) {
    return feed_line(kind, QString::number(issue), digits);
}

QString sample_feed(LotteryKind kind, const std::vector<std::int64_t>& issues) {
    QString feed;
    for (const std::int64_t issue : issues)
        feed += feed_line(kind, issue) + u'\n';
    return feed;
}

}  // namespace dc::test
