/*
 * Builds the feed from a string of digits, one per draw, then adds two fixed lines that continue
 * its issues and dates.
 */
#include "cli/tracking_feed.h"

#include <QDate>
#include <QString>

namespace dc::test {

QByteArray hand_tracking_feed() {
    QByteArray digits("3");
    // 1 + 12 + 10 + 7 = 30 digits, so the loop ends at 2024030.
    digits += QByteArray(12, '1') + QByteArray(10, '2') + QByteArray(7, '3');
    QByteArray feed;
    const QDate first(2024, 1, 1);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const char d = digits[i];
        // One argument fills all three %3.
        feed += QStringLiteral("%1 %2 %3 %3 %3 0 0 0 1 1 1000 1 - 1 - 1 -\n")
                    .arg(2024001 + i)
                    .arg(first.addDays(i).toString(Qt::ISODate))
                    .arg(QChar::fromLatin1(d))
                    .toUtf8();
    }
    feed += "2024031 2024-01-31 1 2 3 0 0 0 1 1 1000 1 - 1 - 1 -\n";
    feed += "2024032 2024-02-01 4 5 6 0 0 0 1 1 1000 1 - 1 - 1 -\n";
    return feed;
}

}  // namespace dc::test
