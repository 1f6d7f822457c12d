/*
 * Runs the steps of the data check over one table and gathers their findings, with the table's
 * extent, into one DataCheck. The steps share only the findings vector, each appending to its end,
 * so the order of the calls is the order of the findings.
 */
#include "draws/check/data_check.h"

#include "draws/check/check_steps.h"

#include <algorithm>

namespace dc {
namespace {

QString date_of(const DrawRow& row) {
    return row.field_count() > date_column ? row.field(date_column).toString() : QString();
}

}  // namespace

// Differences between P3 and P5 are left out: two missing issues and five differences count as 2.
std::size_t DataCheck::problem_count() const {
    return static_cast<std::size_t>(
        std::count_if(findings.begin(), findings.end(), [](const DataFinding& f) { return !f.information(); }));
}

DataCheck check_draw_table(const DrawTable& table, const DrawTable* other) {
    DataCheck check;
    check.kind = table.kind();
    check.rows = table.row_count();
    // front() and back() below need at least one row.
    if (table.empty())
        return check;
    // Rows are held newest first, so the front row is the last issue.
    check.last_issue = table.rows().front().issue();
    check.first_issue = table.rows().back().issue();
    check.last_date = date_of(table.rows().front());
    check.first_date = date_of(table.rows().back());
    find_missing_issues(table, check.findings);
    find_order_problems(table, check.findings);
    find_dates_backwards(table, check.findings);
    find_bad_digits(table, check.findings);
    if (other != nullptr)
        compare_p3_with_p5(table, *other, check);
    return check;
}

QString data_check_title(LotteryKind kind) {
    return QStringLiteral("数据检查 — ") + kind_text(kind);
}

QString data_check_button_text(std::size_t problems) {
    if (problems == 0)
        return QStringLiteral("数据检查");
    return QStringLiteral("数据检查（%1）").arg(problems);
}

}  // namespace dc
