/*
 * Turns a finished DataCheck into its listing: the row count, the oldest and newest draw, the
 * verdict, a section for each kind of problem found, then the comparison of P3 with P5.
 * data_check_text joins the parts in that order, and the section helpers filter the same findings
 * by kind, so lines of one kind keep the order they have there. A part with nothing to say is an
 * empty string; the others end in a line break, so they can be joined without separators.
 */
#include "draws/check/data_check.h"
#include "draws/issue_calendar.h"

#include <QStringList>
#include <map>

namespace dc {
namespace {

using Kind = DataFinding::Kind;

// The sections of the listing, in order, each with its heading.
struct Section {
    Kind kind;
    const char16_t* heading;
};
// DiffersFromP5 is left out because comparison_section lists it as information. A fault of a kind
// without an entry here would get no lines in the listing.
constexpr Section problem_sections[] = {
    {Kind::MissingIssue, u"期号缺失"},
    {Kind::IssueOrder, u"期号顺序与重复"},
    {Kind::DateBackwards, u"日期倒退"},
    {Kind::BadDigit, u"号码缺失或超出0–9"},
};

// "最早一期：26001期，2026-01-01"
QString extent_line(const QString& label, std::int64_t issue, const QString& date) {
    QString line = label + QStringLiteral("：") + issue_text(issue) + u'期';
    if (!date.isEmpty())
        line += u'，' + date;
    return line + u'\n';
}

QString finding_lines(const DataCheck& check, Kind kind) {
    QString lines;
    for (const DataFinding& finding : check.findings)
        if (finding.kind == kind)
            lines += QStringLiteral("  ") + finding.text + u'\n';
    return lines;
}

// "期号缺失：2处，共4期" above its lines; nothing when the kind found nothing.
QString problem_section(const DataCheck& check, const Section& section) {
    // `lines` counts findings and `issues` the draws they stand for: a run of three missing issues
    // and a single one give 2 and 4.
    std::size_t lines = 0;
    std::size_t issues = 0;
    for (const DataFinding& finding : check.findings) {
        if (finding.kind != section.kind)
            continue;
        ++lines;
        issues += finding.issue_count;
    }
    if (lines == 0)
        return {};
    QString heading = QString::fromUtf16(section.heading) + QStringLiteral("：%1处").arg(lines);
    if (section.kind == Kind::MissingIssue)
        heading += QStringLiteral("，共%1期").arg(issues);
    return u'\n' + heading + u'\n' + finding_lines(check, section.kind);
}

// "按年份：2004年12期，2005年3期": where the differences lie, since early years may hold
// thousands of them.
QString differences_by_year(const DataCheck& check) {
    // The map keeps the years ascending. An issue that issue_in_year cannot place is skipped, so
    // the yearly counts may add up to less than the total in the line above them.
    std::map<int, std::size_t> per_year;
    for (const DataFinding& finding : check.findings)
        if (finding.kind == Kind::DiffersFromP5)
            if (auto parts = issue_in_year(finding.issue))
                ++per_year[parts->year];
    QStringList years;
    for (const auto& [year, count] : per_year)
        years.push_back(QStringLiteral("%1年%2期").arg(year).arg(count));
    return years.isEmpty() ? QString() : QStringLiteral("  按年份：") + years.join(u'，') + u'\n';
}

// The comparison of P3 with P5, listed as information below the problems.
QString comparison_section(const DataCheck& check) {
    if (!check.compared_kind)
        return {};
    const QString heading = QStringLiteral("与%1对照（仅供参考，不算问题）：").arg(kind_text(*check.compared_kind));
    if (check.shared_issues == 0)
        return u'\n' + heading + QStringLiteral("两者没有相同的期号\n");
    // problem_count() covers the faults only, so what remains of the findings are the differences:
    // 12 findings with 9 problems leave 3.
    const std::size_t differing = check.findings.size() - check.problem_count();
    const QString digits =
        check.kind == LotteryKind::P3 ? QStringLiteral("P3的号码与P5前三位") : QStringLiteral("P5前三位与P3的号码");
    if (differing == 0)
        return u'\n' + heading + QStringLiteral("两者共有%1期，%2全部相同\n").arg(check.shared_issues).arg(digits);
    return u'\n' + heading +
           QStringLiteral("两者共有%1期，其中%2期%3不同\n").arg(check.shared_issues).arg(differing).arg(digits) +
           differences_by_year(check) + finding_lines(check, Kind::DiffersFromP5);
}

}  // namespace

QString data_check_text(const DataCheck& check) {
    QString text = QStringLiteral("共%1条记录\n").arg(check.rows);
    if (check.first_issue && check.last_issue) {
        text += extent_line(QStringLiteral("最早一期"), *check.first_issue, check.first_date);
        text += extent_line(QStringLiteral("最新一期"), *check.last_issue, check.last_date);
    }
    const std::size_t problems = check.problem_count();
    // A run of missing issues counts as one problem here, however many draws it spans.
    text += problems == 0 ? QStringLiteral("\n未发现问题\n") : QStringLiteral("\n发现%1处问题\n").arg(problems);
    for (const Section& section : problem_sections)
        text += problem_section(check, section);
    return text + comparison_section(check);
}

}  // namespace dc
