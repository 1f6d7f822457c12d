// "backtest" against the one back-test the window runs, over the same draws: the report
// the result area would show, the workbook "导出验证结果" would write, the table
// "导出对比CSV" would write and the table "回测资金".

#include "validation/backtest.h"
#include "cli/cli_fixture.h"
#include "export/chance_csv_export.h"
#include "export/validation_export.h"
#include "support/qt_printers.h"
#include "support/text_line_ends.h"

#include <QFile>

namespace dc {
namespace {

using test::CliRun;

struct BacktestCase {
    const char* name;
    LotteryKind kind;
    QStringList arguments;  // beyond --feed and --kind
    // What the direct run is given, so it must agree with `arguments`: the first row passes no
    // --periods and expects the default of 300, the last passes "４０" and expects 40.
    std::int64_t validation_periods;
    bool validate_cold;
};

const BacktestCase backtest_cases[] = {
    {"3D, the default 300, cold", LotteryKind::D3, {"--cold"}, 300, true},
    {"P5, 120 without cold", LotteryKind::P5, {"--periods", "120"}, 120, false},
    {"P3, full-width digits with spaces around", LotteryKind::P3, {"--periods", "　４０ ", "--cold"}, 40, true},
};

using CliBacktest = test::CliTest;

TEST_F(CliBacktest, WritesWhatTheWindowShowsAndExports) {
    for (const BacktestCase& c : backtest_cases) {
        SCOPED_TRACE(c.name);
        const CliRun run =
            cli(QStringList{"backtest", "--feed", feed_file(c.kind), "--kind", kind_text(c.kind)} + c.arguments +
                QStringList{"--xlsx", "验证.xlsx", "--chance-csv", "对比", "--money-csv", "资金"});
        ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
        EXPECT_EQ(run.err, "");

        const DrawTable table = test::table_of_feed(test::demo_feed(c.kind), c.kind);
        const BacktestOutcome window = run_backtest({c.kind, c.validation_periods, c.validate_cold}, table, {},
                                                    test::clock_of_report(run.out_text()));
        EXPECT_EQ(run.out, window.report_text.toUtf8());
        const QString window_workbook = root.filePath(QStringLiteral("window.xlsx"));
        ASSERT_EQ(export_validation_workbook(*window.run, window_workbook).written_paths, QStringList{window_workbook});
        EXPECT_EQ(test::workbook_text(path("验证.xlsx")), test::workbook_text(window_workbook));
        // "导出对比CSV", ".csv" added to the name as the save picker's answer gets it.
        EXPECT_EQ(test::file_bytes(path("对比.csv")), chance_comparison_csv(*window.comparison));
        EXPECT_EQ(test::file_bytes(path("资金.csv")), backtest_money_csv(*window.money));
        EXPECT_EQ(written_entries(), (QStringList{"对比.csv", "资金.csv", "验证.xlsx"}));
        QFile::remove(path("验证.xlsx"));
        QFile::remove(path("对比.csv"));
        QFile::remove(path("资金.csv"));
    }
}

// The money table alone is worked out for its file: the demo history pays every draw the
// fixed 1040, so a random pick's return is the game's 52.00 % in every row.
TEST_F(CliBacktest, TheMoneyCsvAloneHoldsTheTableInYuan) {
    const CliRun run = cli({"backtest", "--feed", feed_file(LotteryKind::D3), "--kind", "3D", "--periods", "100",
                            "--out", "report.txt", "--money-csv", "资金.csv"});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, "");
    const QList<QByteArray> lines = test::file_bytes(path("资金.csv")).split('\n');
    ASSERT_EQ(lines.size(), 8) << "the header, six rows and nothing after the last line end";
    EXPECT_EQ(lines[0], QByteArray("窗口,选号,计入期数,每期注数,总注数,投入(元),中奖期数,奖金(元),盈亏(元),"
                                   "返奖率,随机期望返奖率\r"));
    for (int r = 1; r <= 6; ++r) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(
            lines[r].startsWith(QByteArray(r % 2 == 1 ? "热码3码,100,27,2700,5400," : "热码4码,100,64,6400,12800,")
                                    .prepend(std::array{"30期,", "100期,", "300期,"}[(r - 1) / 2])))
            << lines[r].toStdString();
        EXPECT_TRUE(lines[r].endsWith(",52.00%\r")) << lines[r].toStdString();
    }
    EXPECT_EQ(lines[7], "");
}

// More draws asked for than the history holds: the window's warning, then the run over
// the whole history, reported as such.
TEST_F(CliBacktest, ACappedRequestWarnsAndGoesOn) {
    QByteArray feed;
    for (const QByteArray& line : test::demo_feed(LotteryKind::P3).split('\n').mid(0, 120))
        feed += line + '\n';
    const CliRun run = cli({"backtest", "--feed", "-", "--kind", "P3", "--out", "report.txt"}, feed);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.err_text(), "数据只有120期，将验证全部120期\n");
    EXPECT_EQ(run.out, "");
    const QByteArray report = test::file_bytes(path("report.txt"));
    const BacktestOutcome window =
        run_backtest({LotteryKind::P3, 120, false}, test::table_of_feed(feed, LotteryKind::P3), {},
                     test::clock_of_report(QString::fromUtf8(test::without_platform_line_ends(report))));
    EXPECT_EQ(report, test::with_platform_line_ends(window.report_text.toUtf8()));
    EXPECT_TRUE(window.report_text.contains(QStringLiteral("\n验证期数：120期（从最新期开始往前验证）\n")));
}

}  // namespace
}  // namespace dc
