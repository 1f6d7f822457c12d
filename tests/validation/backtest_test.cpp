// The one back-test of the window and the command line: one clock reading for the run and
// its report, the report whole or in pieces, and the comparison with chance beside it.

#include <gtest/gtest.h>

#include <QDateTime>
#include <algorithm>
#include <vector>

#include "common/compass_error.h"
#include "support/draw_fixture.h"
#include "support/report_fixture.h"
#include "validation/backtest.h"
#include "validation/validation_output.h"

namespace dc {
namespace {

const QString stamp = QStringLiteral("2024-05-06 07:08:09");

// The run and its report carry one reading of the clock, even across a second's turn.
TEST(Backtest, RunAndReportShareOneClockReading) {
    QDateTime now(QDate(2024, 5, 6), QTime(7, 8, 8));
    const Clock ticking = [&now] { return now = now.addSecs(1); };
    const DrawTable table = test::hand_worked_table(LotteryKind::D3);
    const BacktestOutcome outcome = run_backtest({LotteryKind::D3, 3, true}, table, {}, ticking);
    ASSERT_TRUE(outcome.run);
    EXPECT_EQ(outcome.run->timestamp, stamp);
    EXPECT_EQ(outcome.report_text, format_validation_output(test::hand_worked_run(LotteryKind::D3, 3, true).results,
                                                            LotteryKind::D3, 3, true, stamp));
}

// A writer that takes the report in pieces (the command line's) gets the very same text,
// without the pieces growing with the history, and the outcome holds no second copy.
TEST(Backtest, InPiecesTheReportIsTheSameText) {
    const DrawTable table = test::random_table(LotteryKind::P5, 700, 5);
    const Clock fixed = [] { return QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)); };
    for (const bool cold : {false, true}) {
        SCOPED_TRACE(cold ? "with cold" : "hot only");
        const BacktestRequest request{LotteryKind::P5, 650, cold};
        std::vector<qsizetype> piece_sizes;
        QString joined;
        BacktestOptions streamed;
        streamed.stream_report = [&](const ReportPieces& report) {
            report([&](QStringView piece) {
                piece_sizes.push_back(piece.size());
                joined += piece;
            });
        };
        const BacktestOutcome outcome = run_backtest(request, table, streamed, fixed);
        EXPECT_EQ(outcome.report_text, QString());
        EXPECT_EQ(joined, run_backtest(request, table, {}, fixed).report_text);
        EXPECT_GT(piece_sizes.size(), 3u);
        EXPECT_LT(*std::max_element(piece_sizes.begin(), piece_sizes.end()), 40000);
    }
}

// The comparison is the run's own, and is left out when the caller has no use for it.
TEST(Backtest, TheComparisonWithChanceComesWithTheRunWhenAsked) {
    const DrawTable table = test::random_table(LotteryKind::D3, 400, 9);
    const BacktestOutcome compared = run_backtest({LotteryKind::D3, 350, true}, table);
    ASSERT_TRUE(compared.run);
    ASSERT_TRUE(compared.comparison);
    const ChanceComparison expected = compare_with_chance(*compared.run);
    EXPECT_EQ(compared.comparison->counted, expected.counted);
    ASSERT_EQ(compared.comparison->rows.size(), expected.rows.size());
    for (std::size_t i = 0; i < expected.rows.size(); ++i) {
        EXPECT_EQ(compared.comparison->rows[i].hits, expected.rows[i].hits) << i;
        EXPECT_EQ(compared.comparison->rows[i].p_value, expected.rows[i].p_value) << i;
    }
    EXPECT_EQ(compared.comparison->moving_rates.size(), expected.moving_rates.size());

    BacktestOptions without;
    without.compare_with_chance = false;
    const BacktestOutcome alone = run_backtest({LotteryKind::D3, 350, true}, table, without);
    EXPECT_TRUE(alone.run);
    EXPECT_FALSE(alone.comparison);
    EXPECT_EQ(alone.report_text.size(), compared.report_text.size());
}

// An engine that fails leaves nothing to show: no report reaches a writer.
TEST(Backtest, AFailedRunThrowsBeforeAnyReport) {
    std::vector<test::DigitFields> rows{{"x", "2", "3"}};
    for (int i = 0; i < 12; ++i)
        rows.push_back({"1", "2", "3"});
    const DrawTable table = test::table_from_digits(LotteryKind::D3, rows);
    bool streamed = false;
    BacktestOptions options;
    options.stream_report = [&streamed](const ReportPieces&) { streamed = true; };
    EXPECT_THROW(run_backtest({LotteryKind::D3, 1, false}, table, options), CompassError);
    EXPECT_FALSE(streamed);
}

}  // namespace
}  // namespace dc
