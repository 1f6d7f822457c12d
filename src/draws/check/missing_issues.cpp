#include "draws/check/check_steps.h"
#include "draws/issue_calendar.h"

#include <algorithm>

namespace dc {
namespace {

struct YearIssue {
    std::int64_t key;
    std::int64_t issue;
    IssueInYear parts;
};

// The table's issues that name a year's draw, oldest first by the draw they name. Only a
// table that mixes both forms of issue number needs the sort.
std::vector<YearIssue> issues_oldest_first(const DrawTable& table) {
    std::vector<YearIssue> issues;
    issues.reserve(table.row_count());
    for_each_oldest_first(table, [&issues](const DrawRow& row) {
        if (const auto parts = issue_in_year(row.issue()))
            issues.push_back({issue_key(*parts), row.issue(), *parts});
    });
    const auto by_key = [](const YearIssue& a, const YearIssue& b) { return a.key < b.key; };
    if (!std::is_sorted(issues.begin(), issues.end(), by_key))
        std::stable_sort(issues.begin(), issues.end(), by_key);
    return issues;
}

// "2026年缺少第198期", or for a run "2026年缺少第198–200期（3期）".
DataFinding missing_run(std::int64_t next_present, int year, int first, int last) {
    DataFinding finding;
    finding.kind = DataFinding::Kind::MissingIssue;
    finding.issue = issue_like(next_present, year, first);
    finding.issue_count = static_cast<std::size_t>(last - first) + 1;
    if (first == last)
        finding.text = QStringLiteral("%1年缺少第%2期").arg(year).arg(first);
    else
        finding.text =
            QStringLiteral("%1年缺少第%2–%3期（%4期）").arg(year).arg(first).arg(last).arg(finding.issue_count);
    return finding;
}

}  // namespace

void find_missing_issues(const DrawTable& table, std::vector<DataFinding>& findings) {
    int year = 0;
    int expected = 0;  // the sequence the year's next draw should have
    for (const YearIssue& draw : issues_oldest_first(table)) {
        const IssueInYear& parts = draw.parts;
        if (parts.year != year) {
            // A history may begin in the middle of its first year: the draws before its
            // oldest one are not missing from it. Every later year starts at its first draw.
            expected = year == 0 ? parts.sequence : 1;
            year = parts.year;
        }
        if (parts.sequence > expected)
            findings.push_back(missing_run(draw.issue, year, expected, parts.sequence - 1));
        expected = std::max(expected, parts.sequence + 1);
    }
}

}  // namespace dc
