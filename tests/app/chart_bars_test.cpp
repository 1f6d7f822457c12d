/*
 * Checks the colour rule, the list of bars and the chart texts on small hand-made statistics,
 * without building a chart. A string of digits stands for a list of codes, one entry per
 * character, so a case can set the order of the hot and cold lists and repeat a code.
 */
#include "app/views/chart_bars.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace dc::test {
namespace {

// "589" becomes three entries. Each gets the same count and frequency, because the colour cases
// turn only on which codes are listed and where.
std::vector<DigitStat> digits(const QString& codes) {
    std::vector<DigitStat> list;
    for (QChar c : codes)
        list.push_back({QString(c), 1, 10.0});
    return list;
}

PositionStats stats_with(const QString& hot, const QString& cold, const QString& all) {
    PositionStats stats;
    stats.hot_codes = digits(hot);
    stats.cold_codes = digits(cold);
    stats.all_stats = digits(all);
    return stats;
}

struct ColourCase {
    const char* what;
    const char* hot;
    const char* cold;
    const char* code;
    BarColour expected;
};

// The order of the cold list matters: with "589" the 8 is blue, but in "5891" the 1 stands fourth
// and stays gray. A code in both lists is red.
TEST(BarColourTest, HotBeatsColdAndOnlyThreeColdCodesCount) {
    const ColourCase cases[] = {
        {"hot code", "370", "589", "7", BarColour::Red},
        {"cold code", "370", "589", "8", BarColour::Blue},
        {"neither", "370", "589", "4", BarColour::Gray},
        {"in both lists", "012", "012", "1", BarColour::Red},
        {"fourth cold entry", "370", "5891", "1", BarColour::Gray},
        {"filler copies of the first hot code", "3333", "589", "3", BarColour::Red},
        {"filler leaves the other digits alone", "3333", "589", "7", BarColour::Gray},
        {"no lists at all", "", "", "5", BarColour::Gray},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.what);
        const PositionStats stats = stats_with(QString::fromUtf8(c.hot), QString::fromUtf8(c.cold), {});
        EXPECT_EQ(bar_colour(stats, QString::fromUtf8(c.code)), c.expected);
    }
}

TEST(ChartBarsTest, KeepRankingOrderCountsAndFrequencies) {
    // The ranking is left empty here and filled in by hand on the next line. Codes 5 and 1 have a
    // count of 0 and must still come out as blue bars.
    PositionStats stats = stats_with("37", "51", "");
    stats.all_stats = {{"3", 5, 50.0}, {"7", 3, 30.0}, {"0", 2, 20.0}, {"5", 0, 0.0}, {"1", 0, 0.0}};
    const std::vector<ChartBar> bars = chart_bars(stats);
    ASSERT_EQ(bars.size(), 5u);
    const char* codes[] = {"3", "7", "0", "5", "1"};
    const BarColour colours[] = {BarColour::Red, BarColour::Red, BarColour::Gray, BarColour::Blue, BarColour::Blue};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_EQ(bars[i].code, QString::fromLatin1(codes[i]));
        EXPECT_EQ(bars[i].count, stats.all_stats[i].count);
        // Compared exactly, since the frequency is to be passed on and not computed again.
        EXPECT_EQ(bars[i].frequency, stats.all_stats[i].frequency);
        EXPECT_EQ(bars[i].colour, colours[i]) << "bar " << i;
    }
    EXPECT_TRUE(chart_bars(PositionStats{}).empty());
}

TEST(ChartTextTest, TitleAndTooltip) {
    EXPECT_EQ(chart_title(QStringLiteral("百位"), 30), QStringLiteral("百位统计（30期）"));
    EXPECT_EQ(chart_title(QStringLiteral("第五位"), 1000), QStringLiteral("第五位统计（1000期）"));
    // 1 of 80 draws: an exact tie that must round to the even digit.
    EXPECT_EQ(bar_tooltip({QStringLiteral("4"), 1, 1.25, BarColour::Gray}),
              QStringLiteral("号码：4\n出现次数：1\n频率：1.2%"));
    EXPECT_EQ(bar_tooltip({QStringLiteral("0"), 0, 0.0, BarColour::Blue}),
              QStringLiteral("号码：0\n出现次数：0\n频率：0.0%"));
}

}  // namespace
}  // namespace dc::test
