// "导出指标CSV": the three tables of the tab "指标检验" in one file, its name and where
// it goes.

#include "export/indicator_csv_export.h"
#include "export/csv_line.h"
#include "export/export_fixture.h"
#include "stats/indicators/indicator_tables.h"
#include "support/qt_printers.h"
#include "support/user_message_printer.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dc {
namespace {

// Four P5 draws, two value rows, one row tested and one not, two overdue buckets.
IndicatorReport tiny_report() {
    // The small counts keep the derived columns workable by hand: 1 of 4 draws is 25.00%, and 2000
    // of 100000 numbers is 2.00%.
    IndicatorReport report;
    report.kind = LotteryKind::P5;
    report.draws = 4;
    // E = 4 × c / 100000; o / E = 100000 / 8000 = 12.5 and 300000 / 120960 = 2.480.
    report.values = {{Indicator::Sum, QStringLiteral("20"), 1, 2000, 0.08},
                     {Indicator::Shape, QStringLiteral("组选120"), 3, 30240, 1.2096}};
    // The second row stops after its group count of 1, so its other members keep their defaults.
    // The CSV shows dashes and the too-few-draws conclusion for it.
    report.tests = {{Indicator::Sum, 4, 3, 7.125, 2, 0.0284, 0.0568}, {Indicator::OddEven, 4, 1}};
    report.overdue.buckets = {{QStringLiteral("0"), 10, 1, 1.0, 0.9, 1.0},
                              {QStringLiteral("50以上"), 3, 2, 0.3, 0.01, 0.02}};
    return report;
}

TEST(IndicatorCsv, ThreeTablesByteForByte) {
    const IndicatorReport report = tiny_report();
    // The overdue table has words of its own; this file only lays its rows out.
    QByteArray overdue = csv_line(overdue_table_header()).toUtf8();
    for (const OverdueBucket& bucket : report.overdue.buckets)
        overdue += csv_line(overdue_table_cells(bucket)).toUtf8();

    // 7.125 is exact in binary and a tie; it prints as 7.12, not 7.13. The raw p of 0.0284 lies
    // below the usual 0.05 and the corrected 0.0568 above it, so the conclusion expected here
    // follows the corrected value. A bare CRLF separates the tables.
    const QByteArray expected =
        "指标,取值,出现次数,出现率,理论概率,期望次数,实际/期望\r\n"
        "和值,20,1,25.00%,2.00%,0.08,12.50\r\n"
        "形态,组选120,3,75.00%,30.24%,1.21,2.48\r\n"
        "\r\n"
        "指标,有效期数,合并后组数,卡方值,自由度,p值,Holm校正p值,结论\r\n"
        "和值,4,3,7.12,2,0.0284,0.0568,与随机分布无显著差异\r\n"
        "奇偶比,4,1,—,—,—,—,期数太少，无法检验\r\n"
        "\r\n" +
        overdue;
    EXPECT_EQ(indicator_csv(report), expected);
}

TEST(IndicatorCsv, FileNameCarriesKindDrawsAndTime) {
    EXPECT_EQ(indicator_export_file_name(tiny_report(), test::fixed_time()),
              QStringLiteral("指标检验_P5_4期_20240305_090703.csv"));
}

TEST(IndicatorCsv, SuggestedInTheExportsDirectoryAndWrittenWhereChosen) {
    QTemporaryDir dir;
    const IndicatorReport report = tiny_report();
    const QString data_dir = dir.filePath(QStringLiteral("data"));
    // The clock is passed as a function, not as a time. The data directory does not exist
    // beforehand, so the isDir check below proves that asking for a suggestion creates it.
    const QString suggested = suggested_indicator_export_path(report, data_dir, test::fixed_time);
    EXPECT_EQ(QFileInfo(suggested).path(), data_dir + QStringLiteral("/exports"));
    EXPECT_EQ(QFileInfo(suggested).fileName(), QStringLiteral("指标检验_P5_4期_20240305_090703.csv"));
    EXPECT_TRUE(QFileInfo(QFileInfo(suggested).path()).isDir());

    const QString written = dir.filePath(QStringLiteral("指标.csv"));
    // The chosen name has no suffix, so .csv is added, and both the message and written_paths must
    // name the completed path.
    const ExportOutcome outcome = export_indicators(report, dir.filePath(QStringLiteral("指标")));
    EXPECT_EQ(outcome.messages,
              UserMessages{info_message(QStringLiteral("成功"), QStringLiteral("指标检验已导出到：\n") + written)});
    EXPECT_EQ(outcome.written_paths, QStringList{written});
    EXPECT_EQ(test::file_bytes(written), indicator_csv(report));
}

}  // namespace
}  // namespace dc
