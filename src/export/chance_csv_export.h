#pragma once

#include "common/clock.h"
#include "export/export_outcome.h"
#include "validation/backtest_money.h"
#include "validation/chance_comparison.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace dc {

// "导出对比CSV": the tables of the tab "回测分析" as a file.

// The comparison as CSV: the header row, then one row per line, UTF-8 without byte-order
// mark, every row ending in CR LF.
QByteArray chance_comparison_csv(const ChanceComparison& comparison);

// The table "回测资金" the same way.
QByteArray backtest_money_csv(const BacktestMoney& money);

// The file "导出对比CSV" writes: the comparison, an empty line, then the table "回测资金".
QByteArray chance_export_csv(const ChanceComparison& comparison, const BacktestMoney& money);

// "回测对比_{kind}_{N}期_{yyyyMMdd_HHmmss}.csv".
QString chance_export_file_name(const ChanceComparison& comparison, const QDateTime& time);

// Where the save picker starts: the exports directory of `data_dir` (created with any
// missing parent) and the name above. Throws CompassError when the directory cannot be made.
QString suggested_chance_export_path(const ChanceComparison& comparison, const QString& data_dir,
                                     const Clock& clock = system_clock);

// Writes the comparison alone at the path the user chose, ".csv" added to a name without
// extension, as the command line's --chance-csv does. The outcome holds one box: "成功"
// naming the file, or "错误" with the failure's description.
ExportOutcome export_chance_comparison(const ChanceComparison& comparison, const QString& chosen_path);

// "导出对比CSV": both tables, the same way.
ExportOutcome export_chance_and_money(const ChanceComparison& comparison, const BacktestMoney& money,
                                      const QString& chosen_path);

// The table "回测资金" alone, the same way (the command line's --money-csv).
ExportOutcome export_backtest_money(const BacktestMoney& money, const QString& chosen_path);

}  // namespace dc
