// The back-test's comparison with chance as the CSV file its export writes.

#include "export/chance_csv_export.h"
#include "support/draw_fixture.h"
#include "support/qt_printers.h"
#include "validation/backtest.h"
#include "validation/chance_comparison.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dc {
namespace {

TEST(ChanceComparison, CsvHoldsTheHeaderAndEveryRowWithCrLf) {
    // Twelve equal draws give numbers that can be worked out by hand. The expected rate is 0.10%,
    // so two counted draws expect 0.002 hits, printed as 0.00, while the ratio uses the unrounded
    // value: 2 / 0.002 = 1000.00. Two hits out of two have a chance of 0.001 squared, and even six
    // times that stays below 0.0001.
    const DrawTable table = test::table_of(LotteryKind::D3, QStringList(12, QStringLiteral("111")));
    const BacktestOutcome outcome = run_backtest({LotteryKind::D3, 12, false}, table);
    const ChanceComparison comparison = compare_with_chance(*outcome.run);
    QByteArray expected =
        "窗口,选号,计入期数,命中次数,命中率,随机期望命中率,期望命中次数,实际/期望,p值,Holm校正p值,结论\r\n";
    // The table is shorter than the smallest window, so all three windows cover the same draws and
    // give equal rows.
    for (const char* window : {"30期", "100期", "300期"})
        for (const char* mode : {"3码", "4码"})
            expected += QByteArray(window) + ",热码" + mode +
                        ",2,2,100.00%,0.10%,0.00,1000.00,<0.0001,<0.0001,显著高于随机\r\n";
    EXPECT_EQ(chance_comparison_csv(comparison), expected);

    EXPECT_EQ(chance_export_file_name(comparison, QDateTime(QDate(2026, 12, 16), QTime(9, 5, 7))),
              QStringLiteral("回测对比_3D_12期_20261216_090507.csv"));
    QTemporaryDir dir;
    // The name has no extension here; the check below expects .csv to be added.
    const ExportOutcome written =
        export_chance_and_money(comparison, *outcome.money, dir.filePath(QStringLiteral("对比")));
    ASSERT_EQ(written.written_paths.size(), 1);
    EXPECT_TRUE(written.written_paths[0].endsWith(QStringLiteral("对比.csv")));
    EXPECT_EQ(written.messages[0].title, QStringLiteral("成功"));
    QFile file(written.written_paths[0]);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The two tables stand in one file with an empty CRLF line between them. The file is read
    // without the text flag, so line ends are compared byte for byte.
    EXPECT_EQ(file.readAll(), expected + "\r\n" + backtest_money_csv(*outcome.money));
    file.close();
    // The command line's files: each table alone.
    const struct {
        ExportOutcome outcome;
        QByteArray bytes;
        const char* message;
    } alone[] = {
        {export_chance_comparison(comparison, dir.filePath(QStringLiteral("对比单表.csv"))), expected,
         "对比结果已导出到：\n"},
        {export_backtest_money(*outcome.money, dir.filePath(QStringLiteral("资金"))),
         backtest_money_csv(*outcome.money), "回测资金已导出到：\n"},
    };
    for (const auto& one : alone) {
        ASSERT_EQ(one.outcome.written_paths.size(), 1);
        EXPECT_TRUE(one.outcome.messages[0].text.startsWith(QString::fromUtf8(one.message)));
        QFile written_alone(one.outcome.written_paths[0]);
        ASSERT_TRUE(written_alone.open(QIODevice::ReadOnly));
        EXPECT_EQ(written_alone.readAll(), one.bytes);
    }
    // The missing directory is not created; the failure comes back as one error box instead of an
    // exception.
    const ExportOutcome failed =
        export_chance_and_money(comparison, *outcome.money, dir.filePath(QStringLiteral("无此目录/对比.csv")));
    ASSERT_EQ(failed.messages.size(), 1);
    EXPECT_EQ(failed.messages[0].title, QStringLiteral("错误"));
    EXPECT_TRUE(failed.messages[0].text.startsWith(QStringLiteral("导出失败：\n")));
}

// The table "回测资金" as its CSV: yuan with a fraction keep two decimals, a short
// selection shows its fewest and most bets, a row without a stake has no rates.
TEST(BacktestMoney, CsvHoldsTheHeaderAndEveryRowWithCrLf) {
    BacktestMoney money{LotteryKind::P5, {}};
    // 2 draws of 243 and 1 of 32 bets; one win at 98000.5 yuan. At random
    // (243 · 100000 + 243 · 98000.5 + 32 · 100000) / 100000 = 513.151215 yuan.
    money.rows.push_back({30, SelectionKind::Hot, CodeMode::Three, 3, 32, 243, 518, 1, 98000.5, 513.151215});
    // Nothing was staked, so a rate would divide by zero; both rates show a dash.
    money.rows.push_back({30, SelectionKind::Cold, CodeMode::Four, 0, 0, 0, 0, 0, 0.0, 0.0});
    // The first row stakes 518 bets at 2 yuan, 1036 in all. Its profit is 98000.5 - 1036 =
    // 96964.50, and its rates are 98000.5 / 1036 = 9459.51% and 513.151215 / 1036 = 49.53%. Equal
    // fewest and most bets print as one number.
    EXPECT_EQ(
        backtest_money_csv(money),
        QByteArray("窗口,选号,计入期数,每期注数,总注数,投入(元),中奖期数,奖金(元),盈亏(元),返奖率,随机期望返奖率\r\n"
                   "30期,热码3码,3,32-243,518,1036,1,98000.50,96964.50,9459.51%,49.53%\r\n"
                   "30期,冷码4码,0,0,0,0,0,0,0,—,—\r\n"));
}

}  // namespace
}  // namespace dc
