// The report text, byte for byte, on a hand-worked history.

#include <gtest/gtest.h>

#include "support/report_fixture.h"
#include "validation/validation_engine.h"
#include "validation/validation_output.h"

namespace dc {
namespace {

// Runs the back-test engine on a small fixed table, or hands the formatter a report built by hand,
// and checks the wording, layout and percentages that come out. text_of carries the first path,
// from table through perform_historical_validation to format_validation_output, and the two
// full-report tests compare its result with a text assembled from per-draw blocks. The other tests
// leave the engine out to reach states such as a zero total or a position without digits. The time
// stamp is passed in rather than read from a clock, so the expected text can be constant.
const QString stamp = QStringLiteral("2024-05-06 07:08:09");

// The kind, period count and cold flag go to both calls and must agree: the formatter receives
// them beside the report, so a mismatch would let the heading describe another run than the
// results.
QString text_of(LotteryKind kind, std::int64_t periods, bool cold) {
    const DrawTable table = test::hand_worked_table(kind);
    return format_validation_output(perform_historical_validation(table, kind, periods, cold), kind, periods, cold,
                                    stamp);
}

// Both separator rules are 80 signs wide and hold no line break, so the literals around them
// supply the newlines.
const QString equals(80, u'=');
const QString dashes(80, u'-');

// The three requested draws have eleven, ten and nine earlier draws. Nine is below the minimum of
// ten, so 2024010 shows its number without selections, and the summary counts 2 draws although the
// heading says 3. With so few earlier draws the 30, 100 and 300 windows hold the same ones, which
// is why one block per draw serves all three periods.
TEST(ValidationReportText, ThreeDigitKindWithCold) {
    // Read newest first, the first digits of draws 2024011 to 2024002 are 5351381092: 5, 3 and 1
    // occur twice and rank by recency, then 8 leads the single ones, giving 5318. The draw 523
    // lies inside 531/204/683, so hot hits; the cold selections miss because neither 809 nor 8092
    // holds a 5.
    const QString newest_block = QStringLiteral(
        "    3码热码：531/204/683  ✓ 命中\n"
        "    3码冷码：809/104/398  ✗ 未命中\n"
        "    4码热码：5318/2041/6839  ✓ 命中\n"
        "    4码冷码：8092/1042/3986  ✗ 未命中\n");
    // One draw further back the window loses a 5, so 3 and 1 now lead: 315. The last digit of 523
    // is not in 689, a miss, but the fourth digit in 6893 brings the 3 in and turns the verdict
    // into a hit.
    const QString second_block = QStringLiteral(
        "    3码热码：315/024/689  ✗ 未命中\n"
        "    3码冷码：580/102/398  ✓ 命中\n"
        "    4码热码：3158/0241/6893  ✓ 命中\n"
        "    4码冷码：5809/1024/3986  ✓ 命中\n");
    // The summary follows from the two blocks: three hot digits hit once in 2 draws (50.00%), four
    // hot digits twice (100.00%), and both cold sizes once, in the second block.
    const QString expected = QStringLiteral(
                                 "【3D历史验证结果】\n"
                                 "验证时间：2024-05-06 07:08:09\n"
                                 "验证期数：3期（从最新期开始往前验证）\n"
                                 "验证模式：热码 + 冷码\n") +
                             equals + QStringLiteral("\n\n【逐期验证结果】\n") + dashes +
                             QStringLiteral(
                                 "\n"
                                 "\n"
                                 "期号：2024012  开奖号码：523\n"
                                 "  基于30期热码/冷码：\n") +
                             newest_block + QStringLiteral("  基于100期热码/冷码：\n") + newest_block +
                             QStringLiteral("  基于300期热码/冷码：\n") + newest_block +
                             QStringLiteral(
                                 "\n"
                                 "期号：2024011  开奖号码：523\n"
                                 "  基于30期热码/冷码：\n") +
                             second_block + QStringLiteral("  基于100期热码/冷码：\n") + second_block +
                             QStringLiteral("  基于300期热码/冷码：\n") + second_block +
                             QStringLiteral(
                                 "\n"
                                 "期号：2024010  开奖号码：309\n"
                                 "\n") +
                             equals +
                             QStringLiteral(
                                 "\n"
                                 "【统计汇总】\n") +
                             dashes +
                             QStringLiteral(
                                 "\n"
                                 "\n"
                                 "3码热码命中统计：\n"
                                 "  30期：命中1期 / 总计2期 = 50.00%\n"
                                 "  100期：命中1期 / 总计2期 = 50.00%\n"
                                 "  300期：命中1期 / 总计2期 = 50.00%\n"
                                 "\n"
                                 "4码热码命中统计：\n"
                                 "  30期：命中2期 / 总计2期 = 100.00%\n"
                                 "  100期：命中2期 / 总计2期 = 100.00%\n"
                                 "  300期：命中2期 / 总计2期 = 100.00%\n"
                                 "\n") +
                             dashes +
                             QStringLiteral(
                                 "\n"
                                 "\n"
                                 "3码冷码命中统计：\n"
                                 "  30期：命中1期 / 总计2期 = 50.00%\n"
                                 "  100期：命中1期 / 总计2期 = 50.00%\n"
                                 "  300期：命中1期 / 总计2期 = 50.00%\n"
                                 "\n"
                                 "4码冷码命中统计：\n"
                                 "  30期：命中1期 / 总计2期 = 50.00%\n"
                                 "  100期：命中1期 / 总计2期 = 50.00%\n"
                                 "  300期：命中1期 / 总计2期 = 50.00%\n"
                                 "\n") +
                             equals +
                             QStringLiteral(
                                 "\n"
                                 "说明：\n"
                                 "- 验证从最新期开始往前验证指定期数\n"
                                 "- 每期计算该期之前30期、100期、300期的热码（3码和4码）\n"
                                 "- 每期计算该期之前30期、100期、300期的冷码（3码和4码）\n"
                                 "- 检查该期开奖号码是否全部命中对应位置的热码/冷码\n"
                                 "- 命中率 = 命中期数 / 总验证期数\n");
    // Compared as std::string, which GoogleTest prints as readable text when the two differ.
    EXPECT_EQ(text_of(LotteryKind::D3, 3, true).toStdString(), expected.toStdString());
}

// P5 shows three digits and three segments, while its verdicts cover all five
// positions: the newest draw misses although 523 lies inside 531/204/683.
TEST(ValidationReportText, P5WithoutCold) {
    // The first three positions select the same digits as in the 3D report. Even 5318/2041/6839
    // covers 523, so the miss comes from a fourth or fifth position that the text does not show.
    const QString newest_block = QStringLiteral(
        "    3码热码：531/204/683  ✗ 未命中\n"
        "    4码热码：5318/2041/6839  ✗ 未命中\n");
    // Here the three-digit miss is visible, as 689 lacks the 3; the four-digit hit means that the
    // two undisplayed positions matched as well.
    const QString second_block = QStringLiteral(
        "    3码热码：315/024/689  ✗ 未命中\n"
        "    4码热码：3158/0241/6893  ✓ 命中\n");
    // Twelve draws are examined but eleven listed, because the oldest one is left out. Nine of
    // those have too few earlier draws and show only their number. Without cold digits the cold
    // statistics, the dashes before them and one note line disappear, while the note on checking
    // still names both kinds.
    const QString expected = QStringLiteral(
                                 "【P5历史验证结果】\n"
                                 "验证时间：2024-05-06 07:08:09\n"
                                 "验证期数：12期（从最新期开始往前验证）\n"
                                 "验证模式：热码\n") +
                             equals + QStringLiteral("\n\n【逐期验证结果】\n") + dashes +
                             QStringLiteral(
                                 "\n"
                                 "\n"
                                 "期号：2024012  开奖号码：523\n"
                                 "  基于30期热码：\n") +
                             newest_block + QStringLiteral("  基于100期热码：\n") + newest_block +
                             QStringLiteral("  基于300期热码：\n") + newest_block +
                             QStringLiteral(
                                 "\n"
                                 "期号：2024011  开奖号码：523\n"
                                 "  基于30期热码：\n") +
                             second_block + QStringLiteral("  基于100期热码：\n") + second_block +
                             QStringLiteral("  基于300期热码：\n") + second_block +
                             QStringLiteral(
                                 "\n期号：2024010  开奖号码：309\n"
                                 "\n期号：2024009  开奖号码：528\n"
                                 "\n期号：2024008  开奖号码：146\n"
                                 "\n期号：2024007  开奖号码：328\n"
                                 "\n期号：2024006  开奖号码：806\n"
                                 "\n期号：2024005  开奖号码：149\n"
                                 "\n期号：2024004  开奖号码：026\n"
                                 "\n期号：2024003  开奖号码：908\n"
                                 "\n期号：2024002  开奖号码：246\n"
                                 "\n") +
                             equals +
                             QStringLiteral(
                                 "\n"
                                 "【统计汇总】\n") +
                             dashes +
                             QStringLiteral(
                                 "\n"
                                 "\n"
                                 "3码热码命中统计：\n"
                                 "  30期：命中0期 / 总计2期 = 0.00%\n"
                                 "  100期：命中0期 / 总计2期 = 0.00%\n"
                                 "  300期：命中0期 / 总计2期 = 0.00%\n"
                                 "\n"
                                 "4码热码命中统计：\n"
                                 "  30期：命中1期 / 总计2期 = 50.00%\n"
                                 "  100期：命中1期 / 总计2期 = 50.00%\n"
                                 "  300期：命中1期 / 总计2期 = 50.00%\n"
                                 "\n") +
                             equals +
                             QStringLiteral(
                                 "\n"
                                 "说明：\n"
                                 "- 验证从最新期开始往前验证指定期数\n"
                                 "- 每期计算该期之前30期、100期、300期的热码（3码和4码）\n"
                                 "- 检查该期开奖号码是否全部命中对应位置的热码/冷码\n"
                                 "- 命中率 = 命中期数 / 总验证期数\n");
    EXPECT_EQ(text_of(LotteryKind::P5, 12, false).toStdString(), expected.toStdString());
}

// A default report has zero totals, so the rate must read 0.00 instead of dividing by zero.
TEST(ValidationReportText, SummaryOfNothingCountedReadsZero) {
    const QString text = format_validation_output(ValidationReport{}, LotteryKind::P3, 1, false, stamp);
    EXPECT_TRUE(text.contains(QStringLiteral("\n  300期：命中0期 / 总计0期 = 0.00%\n")));
    // The text ends with exactly this line and its newline; anything appended after the notes
    // fails here.
    EXPECT_TRUE(text.endsWith(QStringLiteral("- 命中率 = 命中期数 / 总验证期数\n")));
}

TEST(ValidationReportText, EmptySelectionLeavesAnEmptySegment) {
    ValidationReport report;
    DrawValidation draw;
    draw.issue = 7;
    // Only the count is set; the digits keep their zero values, hence 000 in the expected text.
    draw.codes.count = 3;
    // Three positions and no cold selections. The verdicts are left unset and read as misses.
    draw.validations = DrawValidations(3, false);
    // One stored selection serves both sizes: the three-digit line prints its first three digits,
    // 123, and the four-digit line all of them, 1234.
    draw.validations.set_selection(SelectionKind::Hot, 0, 0, DigitSelection{{1, 2, 3, 4}, 4});
    // Position 1 is skipped, so nothing stands between its two slashes: 123//0. The single digit
    // here is not padded in either line.
    draw.validations.set_selection(SelectionKind::Hot, 0, 2, DigitSelection{{0}, 1});
    report.results.push_back(draw);
    const QString text = format_validation_output(report, LotteryKind::D3, 1, false, stamp);
    EXPECT_TRUE(
        text.contains(QStringLiteral("\n期号：7  开奖号码：000\n  基于30期热码：\n"
                                     "    3码热码：123//0  ✗ 未命中\n"
                                     "    4码热码：1234//0  ✗ 未命中\n")));
}

// Hits come first here, while HitCount takes the total first; the test swaps them when it builds
// one.
struct RateCase {
    std::int64_t hit, total;
    const char* text;
};

// 1/32 is exactly 3.125% and 3/32 exactly 9.375%, so both are true ties: the even neighbours are
// 3.12 and 9.38. Rounding half up would give 3.13, and cutting off would give 9.37.
TEST(ValidationReportText, RatesRoundToTwoDecimalsTiesToEven) {
    // The extra parentheses around HitCount{...} keep the macro from splitting its arguments at
    // the comma inside the braces.
    for (const RateCase& c :
         {RateCase{1, 3, "33.33"}, RateCase{2, 3, "66.67"}, RateCase{0, 0, "0.00"}, RateCase{3, 3, "100.00"},
          RateCase{1, 32, "3.12"}, RateCase{3, 32, "9.38"}, RateCase{1, 80, "1.25"}})
        EXPECT_EQ((HitCount{c.total, c.hit}.rate_text()), QString::fromLatin1(c.text)) << c.hit << "/" << c.total;
}

}  // namespace
}  // namespace dc
