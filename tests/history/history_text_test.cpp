/*
 * Pins the two text forms of a history: the table rows of the viewer and the exported text. Both
 * take records in saving order, oldest first, and give them back newest first. The viewer shortens
 * long cells and stops at fifty rows, while the export writes every record in full.
 */
#include "history/history_text.h"

#include <gtest/gtest.h>

namespace dc {
namespace {

// Gives all four periods the same combination, so the length of the joined cell depends only on
// that combination.
HistoryRecord run_record(const char* kind, const QString& combination, int n = 0) {
    HistoryRecord r{QStringLiteral("2026-12-15 10:00:%1").arg(n % 60, 2, 10, QChar(u'0')), kind, {}, {}};
    for (int period : {30, 100, 300, 1000}) {
        r.periods.push_back(period);
        r.combinations.emplace_back(QString::number(period), combination);
    }
    return r;
}

TEST(HistoryViewer, CombinationCellIsCutAtOneHundredCodePoints) {
    const QStringList d3 = history_viewer_rows({run_record("3D", "370/125/846")}).at(0);
    EXPECT_EQ(d3[2], "30, 100, 300, 1000");
    // The parts take 15, 16, 16 and 17 characters and the three separators 9, together 73, so
    // nothing is cut.
    EXPECT_EQ(d3[3].size(), 73);
    EXPECT_EQ(d3[3], "30期:370/125/846 | 100期:370/125/846 | 300期:370/125/846 | 1000期:370/125/846");

    const QString p5 = history_viewer_rows({run_record("P5", "1234/5678/9012/3456/7890")}).at(0)[3];
    // Uncut, this cell would have 125 characters; it keeps the first 100 and adds three dots.
    EXPECT_EQ(p5.size(), 103);
    EXPECT_TRUE(p5.endsWith("..."));
    EXPECT_TRUE(p5.startsWith("30期:1234/5678/9012/3456/7890 | 100期:"));
}

TEST(HistoryViewer, ShowsTheNewestFiftyNewestFirst) {
    std::vector<HistoryRecord> records;
    records.reserve(70);
    for (int n = 0; n < 70; ++n)
        records.push_back(run_record("3D", "370/125/846", n));
    const auto rows = history_viewer_rows(records);
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_EQ(rows.front()[0], records[69].timestamp);
    // Of records 0 to 69 the newest fifty are 69 down to 20.
    EXPECT_EQ(rows.back()[0], records[20].timestamp);
}

TEST(HistoryExport, WritesEveryRecordNewestFirst) {
    HistoryRecord older{"2026-01-01 00:00:00", "P3", {30, 50}, {{"30", "111/222/333"}, {"50", "444/555/666"}}};
    HistoryRecord newer{"2026-01-02 00:00:00", "3D", {100}, {{"100", "370/125/846"}}};
    const QString dashes(70, u'-');
    // Each record is followed by a line of dashes and a blank line, the last one included.
    const QString expected = "历史统计记录\n" + QString(70, u'=') + "\n\n" +
                             "时间：2026-01-02 00:00:00\n数据类型：3D\n统计期数：100\n复试组合：\n"
                             "  100期：370/125/846\n\n" +
                             dashes + "\n\n" +
                             "时间：2026-01-01 00:00:00\n数据类型：P3\n统计期数：30, 50\n复试组合：\n"
                             "  30期：111/222/333\n  50期：444/555/666\n\n" +
                             dashes + "\n\n";
    EXPECT_EQ(history_export_text({older, newer}), expected);
}

}  // namespace
}  // namespace dc
