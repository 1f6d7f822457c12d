#pragma once

#include "validation/chance_comparison.h"

#include <QString>
#include <QStringList>

namespace dc {

// The words of the tab "回测分析", which its CSV repeats (export/chance_csv_export.h).

// "{kind}　验证{N}期，计入统计{n}期".
QString chance_heading(const ChanceComparison& comparison);

// "窗口", "选号", "计入期数", "命中次数", "命中率", "随机期望命中率", "期望命中次数",
// "实际/期望", "p值", "Holm校正p值", "结论".
const QStringList& chance_table_header();

// The cells of one row, numbers correctly rounded ("30期", "热码3码", …, "与随机无显著差异");
// the conclusion reads the Holm-adjusted p-value.
QStringList chance_table_cells(const ChanceRow& row);

// "热码3码", "冷码4码", …
QString selection_name(SelectionKind selection, CodeMode mode);

// What the comparison means, in plain words, for the note under the table.
QString chance_note();

}  // namespace dc
