/*
 * Splits an issue number into year and sequence by dividing by 1000, and puts the two back
 * together in the long or the short form. Everything from 0 to 99999 counts as short, and
 * following_issue() and issue_like() keep to the form of the issue they are given.
 */
#include "draws/issue_calendar.h"

namespace dc {
namespace {

constexpr std::int64_t per_year = 1000;
// Issues below this carry a two-digit year: 26198 is 2026's 198th draw.
constexpr std::int64_t short_form_end = 100 * per_year;
constexpr int short_form_century = 2000;

bool short_form(std::int64_t issue) {
    return issue >= 0 && issue < short_form_end;
}

}  // namespace

std::optional<IssueInYear> issue_in_year(std::int64_t issue) {
    if (issue < 0)
        return std::nullopt;
    const std::int64_t prefix = issue / per_year;
    const auto sequence = static_cast<int>(issue % per_year);
    if (sequence == 0)
        return std::nullopt;
    if (short_form(issue))
        return IssueInYear{short_form_century + static_cast<int>(prefix), sequence};
    // A prefix of 100 to 999 is neither form, so 198001 gives nothing.
    if (prefix >= 1000 && prefix <= 9999)
        return IssueInYear{static_cast<int>(prefix), sequence};
    return std::nullopt;
}

std::int64_t issue_key(std::int64_t issue) {
    // 26198 splits into 2026 and 198, which the other overload joins to 2026198.
    if (auto parts = issue_in_year(issue))
        return issue_key(*parts);
    return issue;
}

std::int64_t issue_key(const IssueInYear& parts) {
    return std::int64_t{parts.year} * per_year + parts.sequence;
}

QString issue_text(std::int64_t issue) {
    // Below 1000 there is no year to pad: 4001 becomes "04001", but 7 stays "7".
    if (short_form(issue) && issue >= per_year)
        return QStringLiteral("%1").arg(issue, 5, 10, QLatin1Char('0'));
    return QString::number(issue);
}

std::int64_t following_issue(std::int64_t issue) {
    // Sequence 999 has no successor within three digits, so it takes the plain issue + 1 below, as
    // does an issue of neither form.
    if (auto parts = issue_in_year(issue); parts && parts->sequence + 1 < per_year)
        return issue_like(issue, parts->year, parts->sequence + 1);
    return issue + 1;
}

std::int64_t issue_like(std::int64_t like, int year, int sequence) {
    const int prefix = short_form(like) ? year - short_form_century : year;
    return std::int64_t{prefix} * per_year + sequence;
}

}  // namespace dc
