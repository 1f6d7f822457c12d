/*
 * Turns a back-test's comparison with chance into display text: a heading, the column titles, the
 * cells of each row and a note on how to read them. The titles and the cells are separate lists
 * matched only by position, so a column added, moved or removed in one needs the same change in
 * the other.
 */
#include "validation/chance_table.h"

#include "common/decimal_format.h"
#include "stats/chance/significance.h"

namespace dc {

namespace {

// Takes a value already scaled to 0-100, as the rates of ChanceRow are; 33.333 reads "33.33%".
QString percent(double value) {
    return format_fixed(value, 2) + QLatin1Char('%');
}

}  // namespace

QString chance_heading(const ChanceComparison& comparison) {
    return QStringLiteral("%1\u3000验证%2期，计入统计%3期")
        .arg(kind_text(comparison.kind))
        .arg(comparison.validation_periods)
        .arg(comparison.counted);
}

const QStringList& chance_table_header() {
    static const QStringList header{
        QStringLiteral("窗口"),         QStringLiteral("选号"),      QStringLiteral("计入期数"),
        QStringLiteral("命中次数"),     QStringLiteral("命中率"),    QStringLiteral("随机期望命中率"),
        QStringLiteral("期望命中次数"), QStringLiteral("实际/期望"), QStringLiteral("p值"),
        QStringLiteral("Holm校正p值"),  QStringLiteral("结论")};
    return header;
}

QString selection_name(SelectionKind selection, CodeMode mode) {
    return (selection == SelectionKind::Hot ? QStringLiteral("热码") : QStringLiteral("冷码")) + code_mode_text(mode);
}

QStringList chance_table_cells(const ChanceRow& row) {
    // Without expected hits there is nothing to divide by, so a dash stands for the ratio.
    // Otherwise 12 hits against 9.6 expected read "1.25".
    const QString ratio = row.expected_hits == 0.0 ? QStringLiteral("—")
                                                   : format_fixed(static_cast<double>(row.hits) / row.expected_hits, 2);
    // The verdict is given the Holm-adjusted value, not the raw p-value beside it, and both hit
    // figures for comparing the actual count with the expected one.
    return {QStringLiteral("%1期").arg(row.window),
            selection_name(row.selection, row.code_mode),
            QString::number(row.counted),
            QString::number(row.hits),
            percent(row.hit_rate()),
            percent(row.expected_rate()),
            format_fixed(row.expected_hits, 2),
            ratio,
            p_value_text(row.p_value),
            p_value_text(row.holm_p),
            chance_verdict(row.holm_p, static_cast<double>(row.hits), row.expected_hits)};
}

QString chance_note() {
    return QStringLiteral(
        "说明：随机对照是每位独立、均匀出现的号码，即每期从0-9中随机选出与该方法同样多的号码；"
        "“随机期望命中率”是这样随机选号的平均命中率。p值来自随机选号命中次数的精确分布"
        "（泊松二项分布），表示随机选号得到与实际命中次数至少同样极端结果的概率。"
        "开奖是随机的：表中有多行，即使方法毫无作用，也可能有一行的p值碰巧小于0.05；"
        "因此“结论”读的是“Holm校正p值”，它按表中的行数对p值做Holm逐步校正，"
        "校正后小于0.05才标为“显著”。");
}

}  // namespace dc
