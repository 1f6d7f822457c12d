#pragma once

#include "draws/draw_table.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace dc {

// Does a digit that has stayed away long come back more often than chance says? Over the
// whole table, oldest draw t = 0: for each position p and each draw t > 0 in which p has
// a digit, every digit d that fell at p in some earlier draw is one chance, with omission
// o = omission(p, d, t − 1) as the omission view counts it. The chances fall into buckets
// of o; a bucket's hit is a (p, t) whose drawn digit was one of its chances.
inline constexpr std::array overdue_bucket_labels{u"0", u"1-4", u"5-9", u"10-19", u"20-29", u"30-49", u"50以上"};

struct OverdueBucket {
    QString label;               // "0", "1-4", … "50以上"
    std::int64_t chances = 0;    // 机会数: Σ m(p, t)
    std::int64_t hits = 0;       // 回补次数
    double expected_hits = 0.0;  // 机会数 / 10
    // Two-sided, exact: the hits of chance are Poisson-binomial with one trial of
    // probability m(p, t) / 10 for every (p, t) with m > 0.
    double p_value = 1.0;
    double holm_p = 1.0;  // over the buckets of the table

    double hit_rate() const;  // hits / chances × 100, 0 without chances
};

struct OverdueTest {
    std::vector<OverdueBucket> buckets;  // in the order of overdue_bucket_labels
};

// The bucket of an omission: 0, 1-4, 5-9, 10-19, 20-29, 30-49, 50 or more.
int overdue_bucket(std::int64_t omission);

OverdueTest test_overdue(const DrawTable& table);

}  // namespace dc
