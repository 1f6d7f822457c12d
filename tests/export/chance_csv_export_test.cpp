// The back-test's comparison with chance as the CSV file its export writes.

#include "export/chance_csv_export.h"
#include "support/draw_fixture.h"
#include "support/qt_printers.h"
#include "validation/backtest.h"
#include "validation/chance_comparison.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dc {
namespace {

TEST(ChanceComparison, CsvHoldsTheHeaderAndEveryRowWithCrLf) {
    const DrawTable table = test::table_of(LotteryKind::D3, QStringList(12, QStringLiteral("111")));
    const ChanceComparison comparison = compare_with_chance(*run_backtest({LotteryKind::D3, 12, false}, table).run);
    QByteArray expected =
        "窗口,选号,计入期数,命中次数,命中率,随机期望命中率,期望命中次数,实际/期望,p值,Holm校正p值,结论\r\n";
    for (const char* window : {"30期", "100期", "300期"})
        for (const char* mode : {"3码", "4码"})
            expected += QByteArray(window) + ",热码" + mode +
                        ",2,2,100.00%,0.10%,0.00,1000.00,<0.0001,<0.0001,显著高于随机\r\n";
    EXPECT_EQ(chance_comparison_csv(comparison), expected);

    EXPECT_EQ(chance_export_file_name(comparison, QDateTime(QDate(2026, 12, 16), QTime(9, 5, 7))),
              QStringLiteral("回测对比_3D_12期_20261216_090507.csv"));
    QTemporaryDir dir;
    const ExportOutcome written = export_chance_comparison(comparison, dir.filePath(QStringLiteral("对比")));
    ASSERT_EQ(written.written_paths.size(), 1);
    EXPECT_TRUE(written.written_paths[0].endsWith(QStringLiteral("对比.csv")));
    EXPECT_EQ(written.messages[0].title, QStringLiteral("成功"));
    const ExportOutcome failed =
        export_chance_comparison(comparison, dir.filePath(QStringLiteral("无此目录/对比.csv")));
    ASSERT_EQ(failed.messages.size(), 1);
    EXPECT_EQ(failed.messages[0].title, QStringLiteral("错误"));
    EXPECT_TRUE(failed.messages[0].text.startsWith(QStringLiteral("导出失败：\n")));
}

}  // namespace
}  // namespace dc
