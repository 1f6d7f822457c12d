#include "overdue_fixture.h"
#include "stats/indicators/overdue_test.h"
#include "support/draw_fixture.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <ostream>

namespace dc {
namespace {

// ---- Which bucket an omission falls in --------------------------------------------------

struct BucketCase {
    std::int64_t omission;
    int bucket;
};

void PrintTo(const BucketCase& c, std::ostream* out) {
    *out << "omission " << c.omission;
}

class OverdueBucketOf : public ::testing::TestWithParam<BucketCase> {};

TEST_P(OverdueBucketOf, EachEdgeFallsOnItsSide) {
    EXPECT_EQ(overdue_bucket(GetParam().omission), GetParam().bucket);
}

INSTANTIATE_TEST_SUITE_P(Edges, OverdueBucketOf,
                         ::testing::Values(BucketCase{0, 0}, BucketCase{1, 1}, BucketCase{4, 1}, BucketCase{5, 2},
                                           BucketCase{9, 2}, BucketCase{10, 3}, BucketCase{19, 3}, BucketCase{20, 4},
                                           BucketCase{29, 4}, BucketCase{30, 5}, BucketCase{49, 5}, BucketCase{50, 6},
                                           BucketCase{1000, 6}));

// ---- The buckets of a table -------------------------------------------------------------

struct ExpectedBucket {
    const char16_t* label;
    std::int64_t chances;
    std::int64_t hits;
    double expected_hits;
    double p_value;
    double holm_p;
};

void expect_buckets(const OverdueTest& test, const std::vector<ExpectedBucket>& expected) {
    ASSERT_EQ(test.buckets.size(), expected.size());
    for (std::size_t b = 0; b < expected.size(); ++b) {
        const OverdueBucket& bucket = test.buckets[b];
        SCOPED_TRACE(bucket.label.toStdString());
        EXPECT_EQ(bucket.label, QString::fromUtf16(expected[b].label));
        EXPECT_EQ(bucket.chances, expected[b].chances);
        EXPECT_EQ(bucket.hits, expected[b].hits);
        EXPECT_DOUBLE_EQ(bucket.expected_hits, expected[b].expected_hits);
        EXPECT_NEAR(bucket.p_value, expected[b].p_value, 1e-12);
        EXPECT_NEAR(bucket.holm_p, expected[b].holm_p, 1e-12);
    }
}

// The table of overdue_fixture.h, draw by draw: the digits seen before t with their
// omission at t − 1 (o), how many fall in "0" and "1-4" (m0, m1), and the bucket that hit.
//   百位 t1: 1(0)            m0 1        2 is new: no hit
//        t2: 1(1) 2(0)       m0 1 m1 1   hit 1-4
//        t3: 1(0) 2(1)       m0 1 m1 1   hit 0
//        t4: 1(0) 2(2)       m0 1 m1 1   3 is new: no hit
//        t5: 1(1) 2(3) 3(0)  m0 1 m1 2   hit 1-4
//        t6: 1(2) 2(0) 3(1)  m0 1 m1 2   hit 1-4
//   十位 t1: no digit, no chances; 7 runs on to omission 1
//        t2: 7(1)            m1 1        5 is new: no hit
//        t3-t5: 7(2..4) 5(0) m0 1 m1 1   hit 0 each time
//        t6: 7(5) 5(0)       m0 1, one chance in "5-9", which hits
//   个位 t1: 3(0)            m0 1        hit 0
//        t2: 3(0)            m0 1        8 is new: no hit
//        t3: 3(1) 8(0)       m0 1 m1 1   hit 1-4
//        t4: "10" is no digit, no chances
//        t5: 3(1) 8(2)       m1 2        hit 1-4
//        t6: 3(2) 8(0)       m0 1 m1 1   hit 1-4
// "0": 14 trials of m = 1, 5 hits. P(X >= 5) = 1 − Σ_{j<=4} C(14, j) 0.1^j 0.9^(14−j)
//      = 1 − (0.228768 + 0.355861 + 0.257011 + 0.114227 + 0.034903) = 0.0092302, so p = 0.0184604.
// "1-4": nine trials of m = 1 and three of m = 2 (15 chances), 6 hits: X = Bin(9, 0.1) +
//      Bin(3, 0.2), P(X >= 6) = 0.0015986, p = 0.0031971.
// "5-9": one trial of m = 1, hit: P(X >= 1) = 0.1, p = 0.2.
// Holm: 7 · 0.0031971 = 0.0223799, 6 · 0.0184604 = 0.1107625, then 5 · 0.2 = 1.
TEST(OverdueTest, SmallTableWorkedByHand) {
    expect_buckets(test_overdue(test::overdue_hand_table()), {{u"0", 14, 5, 1.4, 0.0184604249117, 0.1107625494702},
                                                              {u"1-4", 15, 6, 1.5, 0.003197126432, 0.022379885024},
                                                              {u"5-9", 1, 1, 0.1, 0.2, 1.0},
                                                              {u"10-19", 0, 0, 0.0, 1.0, 1.0},
                                                              {u"20-29", 0, 0, 0.0, 1.0, 1.0},
                                                              {u"30-49", 0, 0, 0.0, 1.0, 1.0},
                                                              {u"50以上", 0, 0, 0.0, 1.0, 1.0}});
}

// Oldest first: "9----", fifty times "0----", "01234", "91234". At the first position the
// digit of draw t − 1 is a chance in "0" from t = 1 to 52, hit by the 0s of t = 2 … 51;
// 9, seen at t = 0, stays away until t = 52: a chance at omission 50 (t = 51) and 51
// (t = 52, a hit).
// Each of the other four positions (the last two are text fields in P5) sees its first
// digit at t = 51 and repeats it: one more chance and hit in "0" apiece.
TEST(OverdueTest, EveryPositionOfP5CountsAndLongOmissionsReachTheLastBucket) {
    QStringList newest_first{QStringLiteral("91234"), QStringLiteral("01234")};
    for (int i = 0; i < 50; ++i)
        newest_first.push_back(QStringLiteral("0----"));
    newest_first.push_back(QStringLiteral("9----"));
    const OverdueTest test = test_overdue(test::table_of(LotteryKind::P5, newest_first));
    ASSERT_EQ(test.buckets.size(), 7u);
    EXPECT_EQ(test.buckets[0].chances, 52 + 4);
    EXPECT_EQ(test.buckets[0].hits, 50 + 4);
    EXPECT_EQ(test.buckets[6].chances, 2);
    EXPECT_EQ(test.buckets[6].hits, 1);
    // On its way there 9 stays in each bucket for as many draws as the bucket is wide.
    const std::int64_t widths[] = {4, 5, 10, 10, 20};
    for (std::size_t b = 1; b < 6; ++b) {
        EXPECT_EQ(test.buckets[b].chances, widths[b - 1]) << test.buckets[b].label.toStdString();
        EXPECT_EQ(test.buckets[b].hits, 0);
    }
}

TEST(OverdueTest, ATableOfOneDrawHasNoChances) {
    const OverdueTest test = test_overdue(test::table_of(LotteryKind::D3, {QStringLiteral("370")}));
    ASSERT_EQ(test.buckets.size(), 7u);
    for (const OverdueBucket& bucket : test.buckets) {
        SCOPED_TRACE(bucket.label.toStdString());
        EXPECT_EQ(bucket.chances, 0);
        EXPECT_EQ(bucket.hits, 0);
        EXPECT_EQ(bucket.expected_hits, 0.0);
        EXPECT_EQ(bucket.p_value, 1.0);
        EXPECT_EQ(bucket.holm_p, 1.0);
    }
}

}  // namespace
}  // namespace dc
