#include "draws/import/import_reasons.h"

namespace dc {

QString no_usable_draws_reason() {
    return QStringLiteral("文件中没有可用的开奖记录");
}

QString other_kind_feed_reason(LotteryKind found, LotteryKind wanted) {
    return QStringLiteral("文件看起来是%1数据（每行%2个字段），不是%3数据")
        .arg(kind_text(found))
        .arg(field_count(found))
        .arg(kind_text(wanted));
}

QString other_kind_digits_reason(int digits, LotteryKind wanted) {
    // Three digits a draw fit 3D and P3 alike: the file cannot tell which it is.
    const QString found = digits == 5 ? QStringLiteral("P5") : QStringLiteral("3D或P3");
    return QStringLiteral("文件看起来是%1数据（每期%2个号码），不是%3数据")
        .arg(found)
        .arg(digits)
        .arg(kind_text(wanted));
}

QString conflicting_issue_reason(std::int64_t issue) {
    return QStringLiteral("期号%1出现两次且号码不同").arg(issue);
}

QString unreadable_workbook_reason(const QString& detail) {
    // Concatenated, not arg()-ed: the detail may come from a library and hold "%1".
    return QStringLiteral("无法读取XLSX工作簿：") + detail;
}

}  // namespace dc
