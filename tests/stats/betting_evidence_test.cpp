#include "stats/tracking/betting_evidence.h"

#include <gtest/gtest.h>

#include <random>

namespace dc {
namespace {

struct Step {
    bool hit;
    double p0;
    double evidence;  // E after the draw, worked out by hand below
};

// The four stakes start at 1 and are multiplied, per odds r of 1.25, 1.5, 2 and 3:
//  1. a hit at p0 = 0.027: by r, giving 1.25, 1.5, 2, 3; E = 7.75 / 4 = 1.9375.
//  2. a miss at p0 = 0.027: by (1 − 0.027 r) / 0.973 = 0.96625, 0.9595, 0.946, 0.919 over
//     0.973, giving 1.2413283659, 1.4791880781, 1.9445015416, 2.8335046249; E = 1.8746306526.
//  3. a miss at p0 = 0.4: by (1 − 0.4 r) / 0.6 = 0.5, 0.4, 0.2 over 0.6; r = 3 bets nothing
//     as 3 · 0.4 ≥ 1. Giving 1.0344403049, 0.9861253854, 0.6481671805, 2.8335046249;
//     E = 5.5022374957 / 4 = 1.3755593739.
//  4. a hit at p0 = 0.4: by 1.25, 1.5, 2 and (again) 1, giving 1.2930503811, 1.4791880781,
//     1.2963343611, 2.8335046249; E = 6.9020774452 / 4 = 1.7255193613.
const Step worked_steps[] = {
    {true, 0.027, 1.9375},
    {false, 0.027, 1.8746306526207606},
    {false, 0.4, 1.37555937392943},
    {true, 0.4, 1.72551936129668},
};

TEST(BettingEvidenceTest, FollowsTheStakesWorkedByHand) {
    BettingEvidence evidence;
    EXPECT_EQ(evidence.evidence(), 1);
    EXPECT_EQ(evidence.p_value(), 1);
    for (const Step& step : worked_steps) {
        evidence.add(step.hit, step.p0);
        EXPECT_NEAR(evidence.evidence(), step.evidence, 1e-12);
    }
    // The largest E was the first one's: 1 / 1.9375 = 16 / 31.
    EXPECT_DOUBLE_EQ(evidence.largest_evidence(), 1.9375);
    EXPECT_NEAR(evidence.p_value(), 0.5161290322580645, 1e-15);
    EXPECT_FALSE(evidence.reached());
}

TEST(BettingEvidenceTest, ReachesTheThresholdOnARunOfHits) {
    // Three hits at p0 = 0.027: the stakes are 1.25³, 1.5³, 2³ and 3³ (1.953125, 3.375, 8,
    // 27), E = 40.328125 / 4 = 10.08203125; a fourth: (2.44140625 + 5.0625 + 16 + 81) / 4 =
    // 26.1259765625, past 20.
    BettingEvidence evidence;
    for (int i = 0; i < 3; ++i)
        evidence.add(true, 0.027);
    EXPECT_DOUBLE_EQ(evidence.evidence(), 10.08203125);
    EXPECT_FALSE(evidence.reached());
    evidence.add(true, 0.027);
    EXPECT_DOUBLE_EQ(evidence.evidence(), 26.1259765625);
    EXPECT_TRUE(evidence.reached());
    // Misses bring E down again, but what was reached stays reached and p stays valid.
    for (int i = 0; i < 200; ++i)
        evidence.add(false, 0.027);
    EXPECT_LT(evidence.evidence(), 20);
    EXPECT_TRUE(evidence.reached());
    EXPECT_DOUBLE_EQ(evidence.p_value(), 1 / 26.1259765625);
}

TEST(BettingEvidenceTest, StaysFiniteOverAVeryLongRunOfMisses) {
    // 40,000 misses at p0 = 0.027 take the r = 3 stake to e^(40000 · ln(0.919 / 0.973)) =
    // e^−2283.9, far below what a double holds, and the r = 1.25 one to
    // e^(40000 · ln(0.96625 / 0.973)) = e^−278.459: E is a quarter of that, 2.9148e−122,
    // not 0 and not NaN.
    BettingEvidence evidence;
    for (int i = 0; i < 40000; ++i)
        evidence.add(false, 0.027);
    EXPECT_NEAR(evidence.evidence() / 2.914783684185325e-122, 1, 1e-9);
    EXPECT_EQ(evidence.largest_evidence(), 1);
}

// The share of `sequences` runs of `draws` draws, each a hit with chance `hit_chance`,
// whose E, bet at `p0`, ever reaches 20.
double share_reaching(double p0, double hit_chance, int sequences, int draws, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::bernoulli_distribution hit(hit_chance);
    int reached = 0;
    for (int s = 0; s < sequences; ++s) {
        BettingEvidence evidence;
        for (int d = 0; d < draws && !evidence.reached(); ++d)
            evidence.add(hit(random), p0);
        reached += evidence.reached() ? 1 : 0;
    }
    return static_cast<double>(reached) / sequences;
}

TEST(BettingEvidenceTest, PureChanceReachesTwentyInAtMostOneRunInTwenty) {
    for (const double p0 : {0.027, 0.3}) {
        SCOPED_TRACE(p0);
        EXPECT_LE(share_reaching(p0, p0, 2000, 1000, 20260101), 0.05);
    }
}

TEST(BettingEvidenceTest, ARuleThatTrulyHitsMoreOftenReachesTwenty) {
    // Hitting at 0.1 where chance says 0.027: E grows by about 1.3 a draw at r = 3.
    EXPECT_GE(share_reaching(0.027, 0.1, 200, 300, 7), 0.9);
}

TEST(BettingEvidenceTest, WritesThePValueAndTheVerdict) {
    struct Case {
        double p;
        const char* text;
    };
    // 0.03125 is a tie, and goes to the even digit.
    const Case cases[] = {{1, "1.0000"},      {0.5161290322580645, "0.5161"}, {0.03125, "0.0312"}, {0.05, "0.0500"},
                          {0.0001, "0.0001"}, {0.00009999, "<0.0001"},        {0, "<0.0001"}};
    for (const Case& c : cases)
        EXPECT_EQ(always_valid_p_text(c.p).toStdString(), c.text) << c.p;
    EXPECT_EQ(evidence_verdict(true), QStringLiteral("有证据表明优于随机"));
    EXPECT_EQ(evidence_verdict(false), QStringLiteral("尚无证据表明优于随机"));
}

TEST(BettingEvidenceTest, SeveralRulesCountEachPValueOncePerRule) {
    struct Case {
        double p;
        std::size_t rules;
        double corrected;
        bool evidence;
    };
    // One rule at E = 20 is evidence; the same E among three rules is not, until E = 60.
    const Case cases[] = {{0.05, 1, 0.05, true},
                          {0.05, 3, 0.15, false},
                          {1.0 / 60, 3, 0.05, true},
                          {0.4, 3, 1, false},
                          {0.02, 0, 0.02, true}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(corrected_p_value(c.p, c.rules), c.corrected) << c.p << " " << c.rules;
        EXPECT_EQ(corrected_evidence(corrected_p_value(c.p, c.rules)), c.evidence) << c.p << " " << c.rules;
    }
}

}  // namespace
}  // namespace dc
