// The track command: a selection rule scored on the draws after an issue, its lines as the
// tab prints them, the per-draw CSV, and the arguments refused before anything runs.

#include "cli/cli_fixture.h"
#include "cli/tracking_feed.h"
#include "support/qt_printers.h"
#include "validation/forward_scoring.h"

#include <QFile>

namespace dc {
namespace {

using test::CliRun;

// Adds the hand-worked feed to the shared fixture, for the tests whose scores can be checked on
// paper.
class CliTrack : public test::CliTest {
protected:
    // Outside the working directory, so that written_entries shows only what the command wrote.
    QString hand_feed() const {
        const QString name = root.filePath(QStringLiteral("hand.txt"));
        QFile file(name);
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
        // After a failed open the name is still returned, and the command then fails on it too.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(test::hand_tracking_feed());
        return name;
    }
};

// --from itself is not scored: 2024030 leaves 2024031 and 2024032. Each draw is judged by the 30
// draws before it, so the window moves from 2024001-2024030 to 2024002-2024031 and the selection
// stays 123/123/123. The lower-case "3d" and the name "forward" also check that the kind ignores
// case and that ".csv" is added.
TEST_F(CliTrack, ScoresTheDrawsAfterTheIssueAndWritesTheirTable) {
    const CliRun run = cli({"track", "--feed", hand_feed(), "--kind", "3d", "--rule", "30期3码热码", "--from",
                            "2024030", "--csv", "forward"});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out_text().startsWith(QStringLiteral("已评分2期，命中1期，"))) << run.out.toStdString();
    EXPECT_EQ(written_entries(), QStringList{"forward.csv"});
    // p0 = 3·3·3 / 1000. After the hit every stake is its odds, E = (1.25 + 1.5 + 2 + 3) / 4;
    // after the miss each is multiplied by (1 − r·0.027) / 0.973, so E = (Σr − 0.027·Σr²) /
    // 0.973 / 4 = (7.75 − 0.027·16.8125) / 3.892 = 1.87463.
    EXPECT_EQ(test::file_bytes(path("forward.csv")), QByteArray("期号,选号,命中,p0,E\r\n"
                                                                "2024031,123/123/123,是,0.027000,1.9375\r\n"
                                                                "2024032,123/123/123,否,0.027000,1.8746\r\n"));
}

// Starting from the last issue of the feed is a valid request with an empty result: exit status 0,
// zero counts, and a CSV that holds its header line alone.
TEST_F(CliTrack, NothingAfterTheNewestDrawScoresNothing) {
    const CliRun run = cli({"track", "--feed", hand_feed(), "--kind", "3D", "--rule", "30期3码热码", "--from",
                            "2024032", "--csv", "none.csv"});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out_text().startsWith(QStringLiteral("已评分0期，命中0期，"))) << run.out.toStdString();
    EXPECT_EQ(test::file_bytes(path("none.csv")), QByteArray("期号,选号,命中,p0,E\r\n"));
}

// The command prints exactly what the tab shows for the same rule over the same draws.
TEST_F(CliTrack, PrintsTheTabsLinesOverTheDemoHistory) {
    const DrawTable table = test::table_of_feed(test::demo_feed(LotteryKind::P5), LotteryKind::P5);
    // Row 0 is the newest draw, so row 400 leaves 400 later draws to score. The rule also looks
    // back 100 draws, so the demo history must reach well beyond this row.
    const std::int64_t from = table.row(400).issue();
    const CliRun run = cli(
        {"track", "--feed", "pl5_asc.txt", "--kind", "P5", "--rule", "100期4码冷码", "--from", QString::number(from)});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    // The same rule as "100期4码冷码" on the command line: 100 draws, four codes, and true for the
    // cold ones. Change both together.
    const ForwardScore score = score_selection_forward(LotteryKind::P5, {100, CodeMode::Four, true}, from, table);
    // With no scored draw the comparison below could still pass while testing next to nothing.
    ASSERT_FALSE(score.draws.empty());
    EXPECT_EQ(run.out_text(), forward_score_lines(score).join(u'\n') + u'\n');
    EXPECT_EQ(run.err, "");
}

// The score is printed before the export is tried, so a bad path loses only the file. The exit
// status is 1, a failure while running, as opposed to the 2 of refused arguments. The missing
// folders are not created either.
TEST_F(CliTrack, AFileThatCannotBeWrittenIsOneLineAfterTheScore) {
    const CliRun run = cli({"track", "--feed", hand_feed(), "--kind", "3D", "--rule", "30期3码热码", "--from",
                            "2024030", "--csv", "no/such/folder/forward.csv"});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(run.out_text().startsWith(QStringLiteral("已评分2期")));
    EXPECT_TRUE(run.err_text().startsWith(QStringLiteral("导出失败："))) << run.err.toStdString();
    EXPECT_EQ(written_entries(), QStringList{});
}

// The first three cases break the rule text in different ways: a period that is not offered, a
// code count that is not offered, and no pattern at all. For --from, "202401" has neither the
// seven nor the five digits of an issue, while "2024000" has the right length but a draw number of
// zero. In the last case "draws" meets the feed only as "draws.csv", so the names are compared
// after the suffix is added.
TEST_F(CliTrack, RefusesBadArgumentsWithTwo) {
    const test::RefusedArguments cases[] = {
        {{"track", "--feed", "3d_asc.txt", "--kind", "3D", "--rule", "50期3码热码", "--from", "2024001"},
         "--rule must read like 30期3码热码 or 100期4码冷码 (30, 100 or 300期; 3码 or 4码; 热码 or 冷码), not "
         "'50期3码热码'"},
        {{"track", "--feed", "3d_asc.txt", "--kind", "3D", "--rule", "30期5码热码", "--from", "2024001"},
         "--rule must read like 30期3码热码 or 100期4码冷码 (30, 100 or 300期; 3码 or 4码; 热码 or 冷码), not "
         "'30期5码热码'"},
        {{"track", "--feed", "3d_asc.txt", "--kind", "3D", "--rule", "hot", "--from", "2024001"},
         "--rule must read like 30期3码热码 or 100期4码冷码 (30, 100 or 300期; 3码 or 4码; 热码 or 冷码), not 'hot'"},
        {{"track", "--feed", "3d_asc.txt", "--kind", "3D", "--rule", "30期3码热码", "--from", "202401"},
         "--from must be an issue number such as 2024001 or 24001, not '202401'"},
        {{"track", "--feed", "3d_asc.txt", "--kind", "3D", "--rule", "30期3码热码", "--from", "2024000"},
         "--from must be an issue number such as 2024001 or 24001, not '2024000'"},
        {{"track", "--feed", "3d_asc.txt", "--kind", "3D", "--rule", "30期3码热码", "--from", "next"},
         "--from must be an issue number such as 2024001 or 24001, not 'next'"},
        {{"track", "--feed", "3d_asc.txt", "--kind", "3D", "--rule", "30期3码热码"}, "--from is required"},
        {{"track", "--feed", "3d_asc.txt", "--kind", "3D", "--from", "2024001"}, "--rule is required"},
        {{"track", "--feed", "3d_asc.txt", "--rule", "30期3码热码", "--from", "2024001"}, "--kind is required"},
        {{"track", "--feed", "3d_asc.txt", "--server", "http://x", "--kind", "3D", "--rule", "30期3码热码", "--from",
          "2024001"},
         "--feed and --server exclude each other"},
        {{"track", "--feed", "3d_asc.txt", "--kind", "3D", "--rule", "30期3码热码", "--from", "2024001", "--csv",
          "3d_asc.txt"},
         "--csv would write over the draw file that --feed reads: 3d_asc.txt"},
        {{"track", "--feed", "draws.csv", "--kind", "3D", "--rule", "30期3码热码", "--from", "2024001", "--csv",
          "draws"},
         "--csv would write over the draw file that --feed reads: draws.csv"},
    };
    // Kept for the comparison after the loop: one case points --csv at this feed, and a refusal
    // must come before the output is opened, or the draws would be lost.
    const QByteArray feed = test::file_bytes(path("3d_asc.txt"));
    for (const test::RefusedArguments& c : cases)
        expect_refused(c);
    EXPECT_EQ(test::file_bytes(path("3d_asc.txt")), feed);
}

// Whole usage lines are compared, padding after the command name included, so realigning the help
// text means updating these strings.
TEST_F(CliTrack, TheUsageShowsTheCommand) {
    const CliRun help = cli({"track", "--help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_TRUE(help.out_text().contains(QStringLiteral(
        "  digit_compass_cli track    (--feed FILE | --server URL) --kind 3D|P3|P5 --rule RULE --from ISSUE\n")));
    EXPECT_TRUE(help.out_text().contains(
        QStringLiteral("  --rule RULE       the selection, such as 30期3码热码 or 100期4码冷码 (30, 100 or 300期)\n")));
}

}  // namespace
}  // namespace dc
