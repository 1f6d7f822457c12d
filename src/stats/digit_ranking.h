#pragma once

#include "stats/digit_stat.h"

#include <array>
#include <cstdint>
#include <vector>

namespace dc {

// How often each code occurred at one position. Codes are whole numbers: a valid draw
// gives 0 to 9, but a feed can hold anything, and such codes are counted too.
class CodeTally {
public:
    void add(std::int64_t code);
    std::int64_t count_of(std::int64_t code) const;
    // Every code that occurred, with its count, in ascending code order.
    std::vector<std::pair<std::int64_t, std::int64_t>> occurred() const;

private:
    std::array<std::int64_t, 10> digits_{};
    std::vector<std::pair<std::int64_t, std::int64_t>> others_;  // codes outside 0-9
};

// The most frequent codes: exactly `count` entries (ties to the smaller code; when fewer
// codes occurred, copies of the first entry fill the list), or none when nothing was counted.
std::vector<DigitStat> rank_hot_codes(const CodeTally& tally, std::int64_t total_count, int count);
// The least frequent of the ten digits, never-drawn ones first (ties to the smaller digit);
// codes outside 0-9 are never cold.
std::vector<DigitStat> rank_cold_codes(const CodeTally& tally, std::int64_t total_count, int count);
// All ten digits, most frequent first, ties to the smaller digit.
std::vector<DigitStat> rank_all_digits(const CodeTally& tally, std::int64_t total_count);

}  // namespace dc
