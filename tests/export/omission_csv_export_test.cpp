// The omission view of the statistics as the CSV file its export writes.

#include "export/omission_csv_export.h"
#include "draws/feed_parser.h"
#include "stats/omission.h"
#include "stats/omission_table.h"
#include "support/qt_printers.h"
#include "support/sample_feed.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dc {
namespace {

TEST(OmissionCsv, OfOneDrawAndItsFile) {
    const DrawTable table =
        parse_feed(test::feed_line(LotteryKind::D3, 2026001, {"1", "2", "3"}) + u'\n', LotteryKind::D3);
    // With one draw, the window and the whole history are the same, so both maxima agree in the
    // rows below.
    const OmissionView view = compute_omission(table, 1);
    const QStringList trend_header = trend_table_header(LotteryKind::D3);
    QByteArray expected = "位置,号码,出现次数,当前遗漏,本期段最大遗漏,历史最大遗漏\r\n";
    QByteArray trend = "2026001,123";
    const char* positions[] = {"百位", "十位", "个位"};
    for (int p = 0; p < 3; ++p) {
        for (int d = 0; d < 10; ++d) {
            // Draw 123 puts digit p + 1 at position p. That digit has one appearance and omission
            // 0; the other nine have gone one draw without falling, hence 0,1,1,1.
            const bool fell = d == p + 1;
            expected +=
                QByteArray(positions[p]) + ',' + QByteArray::number(d) + (fell ? ",1,0,0,0\r\n" : ",0,1,1,1\r\n");
            // A trend cell holds the digit itself where it fell, otherwise its current omission,
            // here 1.
            trend += ',' + QByteArray::number(fell ? d : 1);
        }
    }
    // 6 is 1 + 2 + 3, 2 is 3 - 1, and 组六 is a draw of three different digits.
    trend += ",6,2,2:1,0:3,3:0,1:1:1,组六";
    expected += "\r\n" + trend_header.join(u',').toUtf8() + "\r\n" + trend + "\r\n";
    EXPECT_EQ(omission_csv(view), expected);

    EXPECT_EQ(omission_export_file_name(view, QDateTime(QDate(2026, 12, 16), QTime(10, 0, 1))),
              QStringLiteral("遗漏走势_3D_1期_20261216_100001.csv"));
    QTemporaryDir dir;
    const ExportOutcome written = export_omission(view, dir.filePath(QStringLiteral("遗漏")));
    // Stops on a wrong size, because the next line indexes the list.
    ASSERT_EQ(written.written_paths.size(), 1);
    EXPECT_TRUE(written.written_paths[0].endsWith(QStringLiteral("遗漏.csv")));
}

}  // namespace
}  // namespace dc
