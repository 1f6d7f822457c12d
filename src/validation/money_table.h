#pragma once

#include "validation/backtest_money.h"

#include <QString>
#include <QStringList>

namespace dc {

// The words of the table "回测资金" of the tab "回测分析", which its CSV repeats.

// "窗口", "选号", "计入期数", "每期注数", "总注数", "投入(元)", "中奖期数", "奖金(元)",
// "盈亏(元)", "返奖率", "随机期望返奖率".
const QStringList& money_table_header();

// The cells of one row: "30期", "热码3码", the counts, yuan as whole numbers (two decimals
// when a prize had a fraction), rates in percent with two decimals ("—" without a stake).
// The bets per draw read "27", or "8-27" when a short selection bought fewer on some draws.
QStringList money_table_cells(const MoneyRow& row);

// The sentence under the table: what 100 yuan returned in the rows, beside the game's
// own long-run return (52 yuan for 3D and P3, 50 for P5).
QString money_sentence(const BacktestMoney& money);

// Before the first back-test.
QString money_placeholder();

}  // namespace dc
