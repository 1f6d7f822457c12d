/*
 * Puts the money side of a back-test into words: the titles and cells of a table, and one sentence
 * setting the rows' lowest and highest returns beside the long-run return of the game. The titles
 * and cells correspond by position alone, so their order must change together. Rows without bets
 * stay in the table with dashes for their rates but are left out of the sentence.
 */
#include "validation/money_table.h"

#include "common/decimal_format.h"
#include "stats/tickets/ticket_prizes.h"
#include "validation/chance_table.h"

#include <algorithm>
#include <cmath>

namespace dc {

namespace {

// Whole amounts drop the decimals: 1040 reads "1040", while 1040.5 reads "1040.50".
QString yuan(double value) {
    return format_fixed(value, value == std::floor(value) ? 0 : 2);
}

// With no bets there is no stake to relate a return to, and a dash keeps that apart from a real
// return of 0%.
QString rate(const MoneyRow& row, double percent) {
    return row.bets == 0 ? QStringLiteral("—") : format_fixed(percent, 2) + QLatin1Char('%');
}

// The number of bets can differ between draws when a position selects fewer digits: 3 × 3 × 2
// beside 3 × 3 × 3 reads "18-27".
QString bets_per_draw(const MoneyRow& row) {
    if (row.fewest_bets == row.most_bets)
        return QString::number(row.most_bets);
    return QStringLiteral("%1-%2").arg(row.fewest_bets).arg(row.most_bets);
}

QString row_name(const MoneyRow& row) {
    return QStringLiteral("%1期%2").arg(row.window).arg(selection_name(row.selection, row.code_mode));
}

// What the game returns of 100 yuan in the long run, whatever numbers are picked.
QString game_return(LotteryKind kind) {
    // The prize spread over all the numbers, per yuan staked: a prize of 1040 yuan, 1000 numbers
    // and 2 yuan a bet give 52.
    return format_fixed(fixed_prize(kind, PrizeClass::Direct) /
                            static_cast<double>(digit_tuple_count(position_count(kind))) / bet_price_yuan * 100.0,
                        0);
}

}  // namespace

const QStringList& money_table_header() {
    static const QStringList header{
        QStringLiteral("窗口"),     QStringLiteral("选号"),          QStringLiteral("计入期数"),
        QStringLiteral("每期注数"), QStringLiteral("总注数"),        QStringLiteral("投入(元)"),
        QStringLiteral("中奖期数"), QStringLiteral("奖金(元)"),      QStringLiteral("盈亏(元)"),
        QStringLiteral("返奖率"),   QStringLiteral("随机期望返奖率")};
    return header;
}

QStringList money_table_cells(const MoneyRow& row) {
    return {QStringLiteral("%1期").arg(row.window),
            selection_name(row.selection, row.code_mode),
            QString::number(row.counted),
            bets_per_draw(row),
            QString::number(row.bets),
            QString::number(row.stake()),
            QString::number(row.winning_draws),
            yuan(row.prizes),
            yuan(row.net()),
            rate(row, row.return_rate()),
            rate(row, row.expected_return_rate())};
}

QString money_sentence(const BacktestMoney& money) {
    const QString game = game_return(money.kind);
    // Holds pointers into money.rows, which stay valid because the rows are not changed during the
    // call.
    std::vector<const MoneyRow*> staked;
    for (const MoneyRow& row : money.rows)
        if (row.bets > 0)
            staked.push_back(&row);
    if (staked.empty())
        return QStringLiteral("没有计入统计的期数，无从计算资金；随机选号长期平均每投入100元返还%1元。").arg(game);
    // A rate in percent is also the yuan that every 100 yuan staked brought back.
    const auto by_return = [](const MoneyRow* a, const MoneyRow* b) { return a->return_rate() < b->return_rate(); };
    // Dereferencing the result needs at least one row, which the early return above ensures. On
    // equal returns both searches keep the earliest row.
    const MoneyRow& least = **std::min_element(staked.begin(), staked.end(), by_return);
    const MoneyRow& most = **std::max_element(staked.begin(), staked.end(), by_return);
    const QString low = format_fixed(least.return_rate(), 1);
    const QString high = format_fixed(most.return_rate(), 1);
    // Compares the rounded texts, not the rates, so 51.96 and 52.04 both read "52.0" and give a
    // single figure instead of a range with identical ends.
    if (low == high)
        return QStringLiteral("每投入100元，按历史开奖共返还%1元；随机选号长期平均返还%2元。").arg(low, game);
    return QStringLiteral("每投入100元，按历史开奖返还%1元（%2）至%3元（%4）；随机选号长期平均返还%5元。")
        .arg(low, row_name(least), high, row_name(most), game);
}

QString money_placeholder() {
    return QStringLiteral("完成历史验证后，这里按每期买下所选号码的全部直选组合，计算投入、奖金与返奖率。");
}

}  // namespace dc
