#pragma once

#include "common/clock.h"
#include "export/export_outcome.h"
#include "validation/chance_comparison.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace dc {

// The words of the tab "回测分析" and its CSV.

// "{kind}　验证{N}期，计入统计{n}期".
QString chance_heading(const ChanceComparison& comparison);

// "窗口", "选号", "计入期数", "命中次数", "命中率", "随机期望命中率", "期望命中次数",
// "实际/期望", "p值", "结论".
const QStringList& chance_table_header();

// The cells of one row, numbers correctly rounded ("30期", "热码3码", …, "与随机无显著差异").
QStringList chance_table_cells(const ChanceRow& row);

// "热码3码", "冷码4码", …
QString selection_name(SelectionKind selection, CodeMode mode);

// What the comparison means, in plain words, for the note under the table.
QString chance_note();

// The table as CSV: the header row, then one row per line, UTF-8 without byte-order mark,
// every row ending in CR LF.
QByteArray chance_comparison_csv(const ChanceComparison& comparison);

// "回测对比_{kind}_{N}期_{yyyyMMdd_HHmmss}.csv".
QString chance_export_file_name(const ChanceComparison& comparison, const QDateTime& time);

// Where the save picker starts: the exports directory of `data_dir` (created with any
// missing parent) and the name above. Throws CompassError when the directory cannot be made.
QString suggested_chance_export_path(const ChanceComparison& comparison, const QString& data_dir,
                                     const Clock& clock = system_clock);

// Writes the CSV at the path the user chose, ".csv" added to a name without extension.
// The outcome holds one box: "成功" naming the file, or "错误" with the failure's description.
ExportOutcome export_chance_comparison(const ChanceComparison& comparison, const QString& chosen_path);

}  // namespace dc
