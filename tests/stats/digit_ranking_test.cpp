#include "stats/digit_ranking.h"

#include <gtest/gtest.h>

namespace dc {
namespace {

// A list written as "code:count" items, for compact expectations.
QStringList codes_and_counts(const std::vector<DigitStat>& stats) {
    QStringList out;
    for (const DigitStat& s : stats)
        out.push_back(QStringLiteral("%1:%2").arg(s.code).arg(s.count));
    return out;
}

QStringList split_codes(const char* text) {
    return QString(text).split(u' ', Qt::SkipEmptyParts);
}

// The tally of a list of code texts, one per counted draw.
CodeTally tally_of(const QStringList& codes) {
    CodeTally tally;
    for (const QString& code : codes)
        tally.add(code.toLongLong());
    return tally;
}

struct RankingCase {
    const char* codes;  // one code per counted draw
    const char* hot3;
    const char* hot4;
    const char* cold;
    const char* all;  // codes only, in order
};

class Ranking : public ::testing::TestWithParam<RankingCase> {};

TEST_P(Ranking, MatchesWorkedExample) {
    const RankingCase& c = GetParam();
    const QStringList codes = split_codes(c.codes);
    const auto total = codes.size();
    EXPECT_EQ(codes_and_counts(rank_hot_codes(tally_of(codes), total, 3)).join(u' '), c.hot3);
    EXPECT_EQ(codes_and_counts(rank_hot_codes(tally_of(codes), total, 4)).join(u' '), c.hot4);
    EXPECT_EQ(codes_and_counts(rank_cold_codes(tally_of(codes), total, 3)).join(u' '), c.cold);
    QStringList all;
    for (const DigitStat& s : rank_all_digits(tally_of(codes), total))
        all.push_back(s.code);
    EXPECT_EQ(all.join(u' '), c.all);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, Ranking,
    ::testing::Values(
        RankingCase{"3 7 3 1 7 3 0 9 7 5", "3:3 7:3 0:1", "3:3 7:3 0:1 1:1", "2:0 4:0 6:0", "3 7 0 1 5 9 2 4 6 8"},
        RankingCase{"5 5 2", "5:2 2:1 5:2", "5:2 2:1 5:2 5:2", "0:0 1:0 3:0", "5 2 0 1 3 4 6 7 8 9"},
        RankingCase{"4 4 4 4", "4:4 4:4 4:4", "4:4 4:4 4:4 4:4", "0:0 1:0 2:0", "4 0 1 2 3 5 6 7 8 9"},
        RankingCase{"9 8 7 6 5 4 3 2 1 0", "0:1 1:1 2:1", "0:1 1:1 2:1 3:1", "0:1 1:1 2:1", "0 1 2 3 4 5 6 7 8 9"},
        RankingCase{"8 7 6 5 4 3 2 1", "1:1 2:1 3:1", "1:1 2:1 3:1 4:1", "0:0 9:0 1:1", "1 2 3 4 5 6 7 8 0 9"},
        // A code outside 0-9 counts and can be hot, but is never cold or in the table.
        RankingCase{"12 12 3", "12:2 3:1 12:2", "12:2 3:1 12:2 12:2", "0:0 1:0 2:0", "3 0 1 2 4 5 6 7 8 9"},
        // Ties go to the smaller value, never to the order of the list.
        RankingCase{"9 9 2 2 5", "2:2 9:2 5:1", "2:2 9:2 5:1 2:2", "0:0 1:0 3:0", "2 9 5 0 1 3 4 6 7 8"}));

TEST(Ranking, EmptyInputGivesEmptyLists) {
    const QStringList none;
    EXPECT_TRUE(rank_hot_codes(tally_of(none), 0, 3).empty());
    EXPECT_TRUE(rank_cold_codes(tally_of(none), 0, 3).empty());
    EXPECT_TRUE(rank_all_digits(tally_of(none), 0).empty());
    const QStringList some{"1"};
    EXPECT_TRUE(rank_hot_codes(tally_of(some), 0, 3).empty());
}

TEST(Ranking, FrequenciesStayUnrounded) {
    const auto hot = rank_hot_codes(tally_of({"5", "5", "2"}), 3, 3);
    EXPECT_DOUBLE_EQ(hot[0].frequency, 2.0 / 3.0 * 100.0);
    EXPECT_EQ(rank_hot_codes(tally_of({"1"}), 80, 1)[0].frequency, 1.25);
}

}  // namespace
}  // namespace dc
