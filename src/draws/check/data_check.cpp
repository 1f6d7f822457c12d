#include "draws/check/data_check.h"

#include <algorithm>

namespace dc {

std::size_t DataCheck::problem_count() const {
    return static_cast<std::size_t>(
        std::count_if(findings.begin(), findings.end(), [](const DataFinding& f) { return !f.information(); }));
}

DataCheck check_draw_table(const DrawTable& table, const DrawTable* /*other*/) {
    // The findings come next; so far only the table's extent.
    DataCheck check;
    check.kind = table.kind();
    check.rows = table.row_count();
    if (!table.empty()) {
        check.last_issue = table.rows().front().issue();
        check.first_issue = table.rows().back().issue();
        check.last_date = table.rows().front().field(1).toString();
        check.first_date = table.rows().back().field(1).toString();
    }
    return check;
}

QString data_check_text(const DataCheck& check) {
    QString text = QStringLiteral("共%1条记录\n").arg(check.rows);
    for (const DataFinding& finding : check.findings)
        text += finding.text + u'\n';
    return text;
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
