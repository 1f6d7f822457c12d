#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace dc {

// An issue number read as the n-th draw of a year. The lotteries number their draws
// year * 1000 + n (3D: 2026198) or with a two-digit year (P3 and P5: 26198, 04001).
struct IssueInYear {
    int year = 0;
    int sequence = 0;  // 1 for the year's first draw
};

// The year and sequence of `issue`, or nothing when it follows neither form (a
// negative number, a sequence of 0, a three-digit year).
std::optional<IssueInYear> issue_in_year(std::int64_t issue);

// One number for one draw whichever form names it: 26198 and 2026198 give the same key.
// An issue of neither form is its own key.
std::int64_t issue_key(std::int64_t issue);
std::int64_t issue_key(const IssueInYear& parts);

// The issue as the feeds write it: a two-digit-year issue keeps its leading zero ("04001").
QString issue_text(std::int64_t issue);

// The next draw's issue in the same year and form: 2026198 → 2026199, 26198 → 26199. A
// year's last draw is not known here, so across a year end the user names the issue.
std::int64_t following_issue(std::int64_t issue);

// The issue naming the `sequence`-th draw of `year` in the same form as `like`.
std::int64_t issue_like(std::int64_t like, int year, int sequence);

}  // namespace dc
