/*
 * Turns history records, which are held oldest first, into text for two outputs: table rows for
 * the viewer and one long string for the export. Both walk the records backwards and look up each
 * combination by its period's decimal text, but only the rows are limited in number and in length.
 */
#include "history/history_text.h"

#include <QList>
#include <algorithm>

namespace dc {
namespace {

constexpr qsizetype combination_cell_limit = 100;

QString joined_periods(const HistoryRecord& record) {
    QStringList periods;
    for (std::int64_t period : record.periods)
        periods.push_back(QString::number(period));
    return periods.join(QStringLiteral(", "));
}

// The first pair whose name equals the period's decimal text wins, so 30 finds "30" but not "030".
// Without a match the result is empty, and callers still print the period with nothing after it.
QString combination_of(const HistoryRecord& record, std::int64_t period) {
    const QString key = QString::number(period);
    for (const auto& [name, combination] : record.combinations)
        if (name == key)
            return combination;
    return {};
}

// The first `limit` code points, so a cut never splits a surrogate pair.
QString cut_to_code_points(const QString& text, qsizetype limit) {
    const QList<uint> points = text.toUcs4();
    if (points.size() <= limit)
        return text;
    // The dots come on top of the limit, so a cut cell holds 103 code points.
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), limit) + QStringLiteral("...");
}

QStringList history_viewer_row(const HistoryRecord& record) {
    QStringList parts;
    for (std::int64_t period : record.periods)
        parts.push_back(QStringLiteral("%1期:%2").arg(period).arg(combination_of(record, period)));
    return {record.timestamp, record.kind, joined_periods(record),
            cut_to_code_points(parts.join(QStringLiteral(" | ")), combination_cell_limit)};
}

}  // namespace

std::vector<QStringList> history_viewer_rows(const std::vector<HistoryRecord>& records) {
    std::vector<QStringList> rows;
    const std::size_t shown = std::min(records.size(), history_viewer_limit);
    // With 60 records this reads indexes 59 down to 10. With none, `shown` is 0 and the unsigned
    // subtraction, which would wrap, is not reached.
    for (std::size_t i = 0; i < shown; ++i)
        rows.push_back(history_viewer_row(records[records.size() - 1 - i]));
    return rows;
}

QString history_export_text(const std::vector<HistoryRecord>& records) {
    QString text = QStringLiteral("历史统计记录\n") + QString(70, u'=') + QStringLiteral("\n\n");
    // Newest first. Reverse iterators rather than std::views::reverse, which clang-tidy's
    // clang cannot read in this standard library.
    std::for_each(records.rbegin(), records.rend(), [&text](const HistoryRecord& record) {
        text += QStringLiteral("时间：%1\n数据类型：%2\n统计期数：%3\n复试组合：\n")
                    .arg(record.timestamp, record.kind, joined_periods(record));
        for (std::int64_t period : record.periods)
            text += QStringLiteral("  %1期：%2\n").arg(period).arg(combination_of(record, period));
        text += u'\n' + QString(70, u'-') + QStringLiteral("\n\n");
    });
    return text;
}

}  // namespace dc
