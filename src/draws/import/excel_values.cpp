#include "draws/import/excel_values.h"

#include <QDate>
#include <QLocale>
#include <cmath>

namespace dc {
namespace {

bool is_plain_integer_text(QStringView value) {
    if (value.startsWith(u'-'))
        value = value.sliced(1);
    if (value.isEmpty())
        return false;
    for (QChar c : value)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// A format code without what it shows literally: quoted text, [colour] and [$-locale]
// parts, and characters escaped with a backslash or taken by "_" and "*".
QString format_letters(QStringView code) {
    QString letters;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"') {
            const qsizetype end = code.indexOf(u'"', i + 1);
            i = end < 0 ? code.size() : end;
        } else if (c == u'[') {
            const qsizetype end = code.indexOf(u']', i + 1);
            i = end < 0 ? code.size() : end;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;
        } else {
            letters += c.toLower();
        }
    }
    return letters;
}

bool is_builtin_date_format(int id) {
    // 14-22: the dates and times of every locale; 27-36 and 50-58: the dates of the
    // Chinese, Japanese and Korean locales, such as "yyyy年m月d日".
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 50 && id <= 58);
}

}  // namespace

QString number_text(QStringView value) {
    if (is_plain_integer_text(value))
        return value.toString();
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return value.toString();
    // Below 2^53 every whole double is exact and prints as its integer.
    if (number == std::trunc(number) && std::fabs(number) < 9007199254740992.0)
        return QString::number(static_cast<qint64>(number));
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

QString serial_date_text(QStringView value, bool date1904) {
    bool ok = false;
    const double serial = value.toDouble(&ok);
    constexpr double last_day = 2958465;  // 9999-12-31 in the 1900 system
    if (!ok || !(serial >= 1 && serial <= last_day))
        return {};
    const auto days = static_cast<qint64>(std::floor(serial));
    QDate date;
    if (date1904)
        date = QDate(1904, 1, 1).addDays(days);
    else
        // Day 60 is 29 February 1900, a day that never was (kept from an old spreadsheet's
        // leap year rule): days from 61 on count from one day earlier.
        date = days < 61 ? QDate(1899, 12, 31).addDays(days) : QDate(1899, 12, 30).addDays(days);
    // By hand: QDate::toString goes through the calendar's general formatter, which
    // costs more than the rest of reading the cell.
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    const char16_t text[] = {char16_t(u'0' + year / 1000),
                             char16_t(u'0' + year / 100 % 10),
                             char16_t(u'0' + year / 10 % 10),
                             char16_t(u'0' + year % 10),
                             u'-',
                             char16_t(u'0' + month / 10),
                             char16_t(u'0' + month % 10),
                             u'-',
                             char16_t(u'0' + day / 10),
                             char16_t(u'0' + day % 10)};
    return QString::fromUtf16(text, 10);
}

bool is_date_format(int format_id, QStringView format_code) {
    if (format_code.isEmpty())
        return is_builtin_date_format(format_id);
    const QString letters = format_letters(format_code);
    // "m" alone may be minutes ("h:mm"); a year or a day makes it a date.
    return letters.contains(u'y') || letters.contains(u'd');
}

}  // namespace dc
