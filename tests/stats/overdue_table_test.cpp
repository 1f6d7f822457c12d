#include "overdue_fixture.h"
#include "stats/indicators/indicator_tables.h"
#include "stats/indicators/overdue_test.h"
#include "support/draw_fixture.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace dc {
namespace {

TEST(OverdueTable, HeaderWords) {
    EXPECT_EQ(overdue_table_header(), (QStringList{"遗漏区间", "机会数", "回补次数", "回补率", "随机期望回补次数",
                                                   "实际/期望", "p值", "Holm校正p值", "结论"}));
}

// The rows of the table worked by hand in overdue_buckets_test.cpp. "0" is significant
// before Holm's correction (0.0185) but not after it (6 · 0.0185); "1-4" stays so after
// it; the buckets without chances read as no difference.
TEST(OverdueTable, RowsOfTheHandWorkedTable) {
    const OverdueTest test = test_overdue(test::overdue_hand_table());
    const QStringList expected[] = {
        {"0", "14", "5", "35.71%", "1.40", "3.57", "0.0185", "0.1108", "与随机无显著差异"},
        {"1-4", "15", "6", "40.00%", "1.50", "4.00", "0.0032", "0.0224", "显著高于随机"},
        {"5-9", "1", "1", "100.00%", "0.10", "10.00", "0.2000", "1.0000", "与随机无显著差异"},
        {"10-19", "0", "0", "0.00%", "0.00", "0.00", "1.0000", "1.0000", "与随机无显著差异"},
        {"20-29", "0", "0", "0.00%", "0.00", "0.00", "1.0000", "1.0000", "与随机无显著差异"},
        {"30-49", "0", "0", "0.00%", "0.00", "0.00", "1.0000", "1.0000", "与随机无显著差异"},
        {"50以上", "0", "0", "0.00%", "0.00", "0.00", "1.0000", "1.0000", "与随机无显著差异"},
    };
    ASSERT_EQ(test.buckets.size(), std::size(expected));
    for (std::size_t b = 0; b < test.buckets.size(); ++b)
        EXPECT_EQ(overdue_table_cells(test.buckets[b]), expected[b]);
}

// Rows no small table gives: the verdict follows the corrected p-value, not the raw one,
// and its direction follows the hits against their expectation.
TEST(OverdueTable, VerdictReadsTheCorrectedPValue) {
    struct Case {
        OverdueBucket bucket;
        QStringList cells;
    };
    const Case cases[] = {
        {{"10-19", 2000, 150, 200.0, 2e-5, 1.4e-4},
         {"10-19", "2000", "150", "7.50%", "200.00", "0.75", "<0.0001", "0.0001", "显著低于随机"}},
        {{"20-29", 2000, 240, 200.0, 0.004, 0.049999},
         {"20-29", "2000", "240", "12.00%", "200.00", "1.20", "0.0040", "0.0500", "显著高于随机"}},
        {{"30-49", 2000, 170, 200.0, 0.03, 0.05},
         {"30-49", "2000", "170", "8.50%", "200.00", "0.85", "0.0300", "0.0500", "与随机无显著差异"}},
        // Exactly 0.05 is no difference whichever way the hits lie.
        {{"30-49", 2000, 230, 200.0, 0.03, 0.05},
         {"30-49", "2000", "230", "11.50%", "200.00", "1.15", "0.0300", "0.0500", "与随机无显著差异"}},
        {{"30-49", 2000, 170, 200.0, 0.03, 0.049999},
         {"30-49", "2000", "170", "8.50%", "200.00", "0.85", "0.0300", "0.0500", "显著低于随机"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(overdue_table_cells(c.bucket), c.cells);
}

}  // namespace
}  // namespace dc
