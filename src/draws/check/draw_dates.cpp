/*
 * Finds draws dated earlier than the draw before them by turning each date text into a yyyymmdd
 * number and comparing it with that of the nearest older row whose date could be read. date_number
 * parses from left to right, its helpers sharing the cursor `at`, which they move past the digits
 * they take.
 */
#include "draws/check/check_steps.h"
#include "draws/issue_calendar.h"

#include <QDate>

namespace dc {
namespace {

// Reads `count` ASCII digits at `at` into `value`.
bool read_digits(QStringView text, qsizetype& at, int count, int& value) {
    value = 0;
    for (int i = 0; i < count; ++i, ++at) {
        if (at >= text.size() || text[at] < u'0' || text[at] > u'9')
            return false;
        value = value * 10 + (text[at].unicode() - u'0');
    }
    return true;
}

// One or two digits, as in "2026/4/1".
bool read_short_number(QStringView text, qsizetype& at, int& value) {
    if (!read_digits(text, at, 1, value))
        return false;
    // The second digit is optional: a failed read leaves `at` where it is, so in "4/1" the month
    // is 4 and the cursor stands on the slash.
    int second = 0;
    if (read_digits(text, at, 1, second))
        value = value * 10 + second;
    else if (at < text.size() && text[at] >= u'0' && text[at] <= u'9')
        return false;
    return true;
}

// A date written 2026-04-01, 2026/4/1 or 20260401, as one comparable number
// (20260401); a time of day after it is ignored. Nothing for any other text.
std::optional<int> date_number(QStringView text) {
    qsizetype at = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    if (!read_digits(text, at, 4, year))
        return std::nullopt;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'/')) {
        // Both separators must be the same: "2026-04/01" is refused.
        const QChar separator = text[at++];
        if (!read_short_number(text, at, month) || at >= text.size() || text[at++] != separator ||
            !read_short_number(text, at, day))
            return std::nullopt;
    } else if (!read_digits(text, at, 2, month) || !read_digits(text, at, 2, day)) {
        return std::nullopt;
    }
    // A digit right after the day means a longer number, so "202604011" is refused while
    // "2026-04-01 20:30" passes. QDate::isValid turns away days such as 30 February.
    const bool more_digits = at < text.size() && text[at].isDigit();
    if (more_digits || !QDate::isValid(year, month, day))
        return std::nullopt;
    return year * 10000 + month * 100 + day;
}

}  // namespace

void find_dates_backwards(const DrawTable& table, std::vector<DataFinding>& findings) {
    // The draw before by issue, skipping those whose date does not read.
    const DrawRow* previous = nullptr;
    int previous_date = 0;
    for_each_oldest_first(table, [&](const DrawRow& row) {
        if (row.field_count() <= date_column)
            return;
        const auto date = date_number(row.field(date_column));
        if (!date)
            return;
        if (previous != nullptr && *date < previous_date) {
            DataFinding finding{DataFinding::Kind::DateBackwards, {}, row.issue(), 1};
            finding.text = QStringLiteral("%1期的日期%2早于%3期的%4")
                               .arg(issue_text(row.issue()), row.field(date_column).toString(),
                                    issue_text(previous->issue()), previous->field(date_column).toString());
            findings.push_back(std::move(finding));
        }
        // Moves on even after a finding, so one date that is too late costs one line: with
        // 20260401, 20260501, 20260403 and 20260404 only the third row is reported.
        previous = &row;
        previous_date = *date;
    });
}

}  // namespace dc
