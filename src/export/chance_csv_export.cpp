/*
 * Turns a backtest comparison and its money table into CSV bytes and saves them at a path the user
 * picked. The table code supplies headers and cells, csv_line makes the rows, and
 * export_chosen_csv writes the file and builds the message box. The file name and the suggested
 * path come from one shared name record.
 */
#include "export/chance_csv_export.h"

#include "export/chosen_csv_export.h"
#include "export/csv_line.h"
#include "export/view_export_name.h"
#include "validation/chance_table.h"
#include "validation/money_table.h"

namespace dc {

QByteArray chance_comparison_csv(const ChanceComparison& comparison) {
    QByteArray bytes = csv_line(chance_table_header()).toUtf8();
    for (const ChanceRow& row : comparison.rows)
        bytes += csv_line(chance_table_cells(row)).toUtf8();
    return bytes;
}

QByteArray backtest_money_csv(const BacktestMoney& money) {
    QByteArray bytes = csv_line(money_table_header()).toUtf8();
    for (const MoneyRow& row : money.rows)
        bytes += csv_line(money_table_cells(row)).toUtf8();
    return bytes;
}

QByteArray chance_export_csv(const ChanceComparison& comparison, const BacktestMoney& money) {
    // csv_line without fields leaves just the CR LF, which becomes the empty line between the
    // tables because the comparison has already ended its own last row.
    return chance_comparison_csv(comparison) + csv_line({}).toUtf8() + backtest_money_csv(money);
}

namespace {

// Both the bare file name and the suggested path are built from this, so they agree on the kind
// and the period count.
ViewExportName chance_export_name(const ChanceComparison& comparison) {
    return {QStringLiteral("回测对比"), comparison.kind, comparison.validation_periods, ExportFormat::Csv};
}

}  // namespace

QString chance_export_file_name(const ChanceComparison& comparison, const QDateTime& time) {
    return view_export_file_name(chance_export_name(comparison), time);
}

QString suggested_chance_export_path(const ChanceComparison& comparison, const QString& data_dir, const Clock& clock) {
    return suggested_view_export_path(chance_export_name(comparison), data_dir, clock);
}

ExportOutcome export_chance_comparison(const ChanceComparison& comparison, const QString& chosen_path) {
    return export_chosen_csv(chance_comparison_csv(comparison), chosen_path, QStringLiteral("对比结果已导出到：\n"));
}

ExportOutcome export_chance_and_money(const ChanceComparison& comparison, const BacktestMoney& money,
                                      const QString& chosen_path) {
    return export_chosen_csv(chance_export_csv(comparison, money), chosen_path, QStringLiteral("对比结果已导出到：\n"));
}

ExportOutcome export_backtest_money(const BacktestMoney& money, const QString& chosen_path) {
    return export_chosen_csv(backtest_money_csv(money), chosen_path, QStringLiteral("回测资金已导出到：\n"));
}

}  // namespace dc
