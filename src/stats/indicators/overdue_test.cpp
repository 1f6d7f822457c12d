#include "stats/indicators/overdue_test.h"

#include "stats/chance/grouped_poisson_binomial.h"
#include "stats/chance/holm.h"
#include "stats/omission.h"

#include <algorithm>

namespace dc {

namespace {

constexpr std::size_t bucket_count = overdue_bucket_labels.size();

// The bucket of every omission below the open last one, looked up rather than searched:
// a long history asks for ten of them per position and draw.
constexpr std::int64_t open_bucket_from = 50;
constexpr auto bucket_of_omission = [] {
    constexpr std::array<std::int64_t, bucket_count - 1> tops{0, 4, 9, 19, 29, 49};
    std::array<std::int8_t, open_bucket_from> buckets{};
    std::size_t bucket = 0;
    for (std::size_t o = 0; o < buckets.size(); ++o) {
        buckets[o] = static_cast<std::int8_t>(bucket);
        if (static_cast<std::int64_t>(o) == tops[bucket])
            ++bucket;
    }
    return buckets;
}();

std::size_t bucket_of(std::int64_t omission) {
    if (omission >= open_bucket_from)
        return bucket_count - 1;
    return static_cast<std::size_t>(bucket_of_omission[static_cast<std::size_t>(std::max<std::int64_t>(omission, 0))]);
}

// What chance has to beat in one bucket, gathered over every position and draw.
struct BucketTally {
    std::int64_t chances = 0;
    std::int64_t hits = 0;
    TrialsByTenths trials_with_m{};  // the (p, t) that gave the bucket m chances
};
using Tallies = std::array<BucketTally, bucket_count>;

// One position, oldest draw first. `running` holds omission(p, d, t − 1) while draw t is
// read, so a draw without a digit still lets every omission run on; a digit not seen yet
// has no omission of its own to bet on and is no chance.
void tally_position(const std::vector<DrawRow>& newest_first, int position, Tallies& tallies) {
    RunningOmission running{};
    std::array<bool, digits_per_position> seen{};
    // Reverse iterators rather than std::views::reverse, which clang-tidy's clang cannot
    // read in this standard library.
    std::for_each(newest_first.rbegin(), newest_first.rend(), [&](const DrawRow& row) {
        const int digit = drawn_digit(row, position);
        if (digit >= 0) {
            std::array<int, bucket_count> m{};
            for (int d = 0; d < digits_per_position; ++d)
                if (seen[d])
                    ++m[bucket_of(running[d])];
            for (std::size_t b = 0; b < bucket_count; ++b) {
                tallies[b].chances += m[b];
                if (m[b] > 0)
                    ++tallies[b].trials_with_m[static_cast<std::size_t>(m[b])];
            }
            if (seen[digit])
                ++tallies[bucket_of(running[digit])].hits;
            seen[digit] = true;
        }
        advance_omission(running, digit);
    });
}

}  // namespace

double OverdueBucket::hit_rate() const {
    return chances == 0 ? 0.0 : static_cast<double>(hits) / static_cast<double>(chances) * 100.0;
}

int overdue_bucket(std::int64_t omission) {
    return static_cast<int>(bucket_of(omission));
}

OverdueTest test_overdue(const DrawTable& table) {
    Tallies tallies;
    for (int p = 0; p < position_count(table.kind()); ++p)
        tally_position(table.rows(), p, tallies);

    OverdueTest test;
    std::vector<double> p_values;
    for (std::size_t b = 0; b < bucket_count; ++b) {
        const BucketTally& tally = tallies[b];
        OverdueBucket bucket{QString::fromUtf16(overdue_bucket_labels[b]), tally.chances, tally.hits};
        bucket.expected_hits = static_cast<double>(tally.chances) / digits_per_position;
        bucket.p_value = grouped_poisson_binomial_two_sided_p(tally.trials_with_m, tally.hits);
        p_values.push_back(bucket.p_value);
        test.buckets.push_back(bucket);
    }
    const std::vector<double> adjusted = holm_adjusted(p_values);
    for (std::size_t b = 0; b < bucket_count; ++b)
        test.buckets[b].holm_p = adjusted[b];
    return test;
}

}  // namespace dc
