/*
 * Checks the CSV text that statistics_csv builds from a statistics run, and the file that
 * export_to_csv writes from the same kind of run. Small hand-written draw tables give rows that
 * can be worked out on paper, while a random table is checked against the figures held in the run
 * itself. csv_lines cuts the bytes into rows and checks their line ends on the way, so tests that
 * count rows also test the terminators.
 */
#include "export/csv_export.h"
#include "common/compass_error.h"
#include "common/decimal_format.h"
#include "export/export_fixture.h"

#include "support/draw_fixture.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dc {
namespace {

using test::run_over;
using test::table_of;

QList<QByteArray> csv_lines(const QByteArray& csv) {
    // Every row, the last included, ends in CR LF: splitting leaves one empty tail.
    QList<QByteArray> lines = csv.split('\n');
    EXPECT_TRUE(lines.last().isEmpty());
    lines.removeLast();
    for (QByteArray& line : lines) {
        EXPECT_TRUE(line.endsWith('\r')) << line.toStdString();
        // Drops the CR left over from splitting on LF alone. The byte goes even if the check above
        // failed, because EXPECT does not stop the helper.
        line.chop(1);
    }
    return lines;
}

// Frequencies divide by the three draws present, not by the period of 30: 2 of 3 gives 66.67. Rows
// run by falling count, then by rising digit. Only digits that were drawn are expected as hot, so
// the hundreds have two hot rows, and the zero-count digits 0, 1 and 2 are cold.
TEST(StatisticsCsv, ThreeDigitRunOverOnePeriodByteForByte) {
    // Newest first; a window of three draws: hundreds 3,3,5, tens 7,7,2, units 0,1,5.
    const StatisticsRun run = run_over(table_of(LotteryKind::D3, {"370", "371", "525"}), LotteryKind::D3, {30});
    const QByteArray expected =
        "期数,位置,号码,出现次数,频率(%),类型\r\n"
        "30,百位,3,2,66.67,热码\r\n"
        "30,百位,5,1,33.33,热码\r\n"
        "30,百位,0,0,0.00,冷码\r\n"
        "30,百位,1,0,0.00,冷码\r\n"
        "30,百位,2,0,0.00,冷码\r\n"
        "30,百位,4,0,0.00,温码\r\n"
        "30,百位,6,0,0.00,温码\r\n"
        "30,百位,7,0,0.00,温码\r\n"
        "30,百位,8,0,0.00,温码\r\n"
        "30,百位,9,0,0.00,温码\r\n"
        "30,十位,7,2,66.67,热码\r\n"
        "30,十位,2,1,33.33,热码\r\n"
        "30,十位,0,0,0.00,冷码\r\n"
        "30,十位,1,0,0.00,冷码\r\n"
        "30,十位,3,0,0.00,冷码\r\n"
        "30,十位,4,0,0.00,温码\r\n"
        "30,十位,5,0,0.00,温码\r\n"
        "30,十位,6,0,0.00,温码\r\n"
        "30,十位,8,0,0.00,温码\r\n"
        "30,十位,9,0,0.00,温码\r\n"
        "30,个位,0,1,33.33,热码\r\n"
        "30,个位,1,1,33.33,热码\r\n"
        "30,个位,5,1,33.33,热码\r\n"
        "30,个位,2,0,0.00,冷码\r\n"
        "30,个位,3,0,0.00,冷码\r\n"
        "30,个位,4,0,0.00,冷码\r\n"
        "30,个位,6,0,0.00,温码\r\n"
        "30,个位,7,0,0.00,温码\r\n"
        "30,个位,8,0,0.00,温码\r\n"
        "30,个位,9,0,0.00,温码\r\n";
    EXPECT_EQ(statistics_csv(run), expected);
    // One header row plus 3 positions of 10 digits makes 31.
    EXPECT_EQ(csv_lines(statistics_csv(run)).size(), 31);
}

TEST(StatisticsCsv, FivePositionRunOverFourPeriodsInAscendingOrder) {
    // Asked in the order 100, 300, 1000, then the custom 30: the file still starts with 30.
    const DrawTable table = test::random_table(LotteryKind::P5, 1200, 11);
    // The table's 1200 draws are enough to fill the longest period, 1000.
    const StatisticsRun run = run_over(table, LotteryKind::P5, {100, 300, 1000, 30});
    const QByteArray csv = statistics_csv(run);
    ASSERT_FALSE(csv.startsWith("\xEF\xBB\xBF"));
    const QList<QByteArray> lines = csv_lines(csv);
    // 4 periods of 5 positions of 10 digits, plus the header, make 201 rows. The count must hold
    // before rows are read by index below.
    ASSERT_EQ(lines.size(), 201);
    EXPECT_EQ(lines[0], QByteArray("期数,位置,号码,出现次数,频率(%),类型"));

    const QStringList positions{"百位", "十位", "个位", "第四位", "第五位"};
    const QStringList periods{"30", "100", "300", "1000"};
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList fields = QString::fromUtf8(lines[i]).split(u',');
        ASSERT_EQ(fields.size(), 6) << i;
        // Ten rows share one period and position. Row 51 gives block 5, so the period is
        // periods[1], "100", and the position is positions[0].
        const int block = (i - 1) / 10;
        EXPECT_EQ(fields[0], periods[block / 5]) << i;
        EXPECT_EQ(fields[1], positions[block % 5]) << i;
    }
    // The first digit row of 30 and the last row of 1000 against the run's own figures.
    const PeriodResult& thirty = *run.period_results.by_period().front();
    const DigitStat& first = thirty.positions.front().all_stats.front();
    EXPECT_EQ(
        QString::fromUtf8(lines[1]),
        QStringLiteral("30,百位,%1,%2,%3,热码").arg(first.code).arg(first.count).arg(format_fixed(first.frequency, 2)));
    const PeriodResult& thousand = *run.period_results.by_period().back();
    const DigitStat& last = thousand.positions.back().all_stats.back();
    // The type field is left out of the comparison, since the class of the last digit depends on
    // the random draws.
    EXPECT_TRUE(QString::fromUtf8(lines[200])
                    .startsWith(QStringLiteral("1000,第五位,%1,%2,%3,")
                                    .arg(last.code)
                                    .arg(last.count)
                                    .arg(format_fixed(last.frequency, 2))));
}

TEST(StatisticsCsv, DigitsBothHotAndColdAreTypedHot) {
    // Every digit once at every position: 0, 1, 2 are the hot codes and the cold codes.
    const StatisticsRun run =
        run_over(table_of(LotteryKind::D3, {"000", "111", "222", "333", "444", "555", "666", "777", "888", "999"}),
                 LotteryKind::D3, {30});
    const QList<QByteArray> lines = csv_lines(statistics_csv(run));
    // All counts tie at 1 of 10, so the rows fall back to digit order and row n holds digit n - 1.
    EXPECT_EQ(lines[1], QByteArray("30,百位,0,1,10.00,热码"));
    EXPECT_EQ(lines[3], QByteArray("30,百位,2,1,10.00,热码"));
    EXPECT_EQ(lines[4], QByteArray("30,百位,3,1,10.00,温码"));
    EXPECT_FALSE(statistics_csv(run).contains("冷码"));
}

// The middle character of both draws is no digit, so the tens have nothing to count. The header
// and ten rows each for hundreds and units remain: 21.
TEST(StatisticsCsv, PositionWithoutValuesHasNoRows) {
    const StatisticsRun run = run_over(table_of(LotteryKind::D3, {"3-0", "7-1"}), LotteryKind::D3, {30});
    const QByteArray csv = statistics_csv(run);
    EXPECT_EQ(csv_lines(csv).size(), 21);
    EXPECT_FALSE(csv.contains("十位"));
}

TEST(ExportToCsv, WritesTheBytesAndReportsAnUnwritablePath) {
    QTemporaryDir dir;
    const StatisticsRun run = run_over(table_of(LotteryKind::D3, {"370", "371", "525"}), LotteryKind::D3, {30});
    const QString path = dir.filePath(QStringLiteral("统计.csv"));
    test::make_regular_file(path);  // overwritten without asking
    export_to_csv(path, run);
    // The placeholder text written by make_regular_file must be gone completely, so equality also
    // shows that the old content is replaced and not added to.
    EXPECT_EQ(test::file_bytes(path), statistics_csv(run));

    // A regular file stands where the path needs a directory, so the CSV cannot be created below
    // it.
    test::make_regular_file(dir.filePath(QStringLiteral("file")));
    EXPECT_THROW(export_to_csv(dir.filePath(QStringLiteral("file/统计.csv")), run), CompassError);
}

}  // namespace
}  // namespace dc
