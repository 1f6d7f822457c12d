/*
 * Counts codes and turns the counts into ranked lists of statistics. A tally keeps ten fixed
 * counters for 0 to 9 and a searched list for other codes; the ranking functions read it, sort
 * pairs of code and count, and pass them through one conversion that adds the text and the
 * percentage. Hot codes are ranked from what occurred, whereas the cold and full rankings start
 * from all ten digits, so zero counts appear there. Each ranking returns early on a total of 0,
 * which keeps the conversion from dividing by it.
 */
#include "stats/digit_ranking.h"

#include <algorithm>

namespace dc {
namespace {

using CodeCount = std::pair<std::int64_t, std::int64_t>;

DigitStat make_stat(std::int64_t code, std::int64_t count, std::int64_t total_count) {
    // Divide first, then scale: 1 of 80 must stay exactly 1.25.
    const double frequency = static_cast<double>(count) / static_cast<double>(total_count) * 100.0;
    return {QString::number(code), count, frequency};
}

std::vector<CodeCount> ten_digits(const CodeTally& tally) {
    std::vector<CodeCount> digits;
    for (std::int64_t d = 0; d < 10; ++d)
        digits.emplace_back(d, tally.count_of(d));
    return digits;
}

bool more_frequent(const CodeCount& a, const CodeCount& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
}

bool less_frequent(const CodeCount& a, const CodeCount& b) {
    return a.second != b.second ? a.second < b.second : a.first < b.first;
}

std::vector<DigitStat> to_stats(const std::vector<CodeCount>& ranked, std::size_t take, std::int64_t total_count) {
    std::vector<DigitStat> stats;
    for (std::size_t i = 0; i < std::min(take, ranked.size()); ++i)
        stats.push_back(make_stat(ranked[i].first, ranked[i].second, total_count));
    return stats;
}

}  // namespace

void CodeTally::add(std::int64_t code) {
    if (code >= 0 && code < 10) {
        ++digits_[static_cast<std::size_t>(code)];
        return;
    }
    // A code is appended only after this search fails, so it has a single entry in others_;
    // count_of stops at the first match and relies on that.
    for (CodeCount& other : others_) {
        if (other.first == code) {
            ++other.second;
            return;
        }
    }
    others_.emplace_back(code, 1);
}

std::int64_t CodeTally::count_of(std::int64_t code) const {
    if (code >= 0 && code < 10)
        return digits_[static_cast<std::size_t>(code)];
    for (const CodeCount& other : others_)
        if (other.first == code)
            return other.second;
    return 0;
}

std::vector<CodeCount> CodeTally::occurred() const {
    std::vector<CodeCount> codes = others_;
    for (std::int64_t d = 0; d < 10; ++d)
        if (digits_[static_cast<std::size_t>(d)] > 0)
            codes.emplace_back(d, digits_[static_cast<std::size_t>(d)]);
    // Pairs compare by code first and no code appears twice, so this gives ascending codes, with
    // negative ones ahead of 0.
    std::sort(codes.begin(), codes.end());
    return codes;
}

std::vector<DigitStat> rank_hot_codes(const CodeTally& tally, std::int64_t total_count, int count) {
    std::vector<CodeCount> candidates = tally.occurred();
    if (candidates.empty() || total_count == 0 || count <= 0)
        return {};
    std::stable_sort(candidates.begin(), candidates.end(), more_frequent);
    std::vector<DigitStat> hot = to_stats(candidates, static_cast<std::size_t>(count), total_count);
    // The front entry exists because empty candidates and a count of 0 or less have already
    // returned. With count 3 and only 7 and 2 drawn, 7 more often, the list becomes 7, 2, 7.
    while (hot.size() < static_cast<std::size_t>(count))
        hot.push_back(hot.front());
    return hot;
}

std::vector<DigitStat> rank_cold_codes(const CodeTally& tally, std::int64_t total_count, int count) {
    // A tally that holds only codes outside 0-9 passes this test, and the cold list is then 0, 1,
    // 2, each with count 0.
    if (tally.occurred().empty() || total_count == 0 || count <= 0)
        return {};
    std::vector<CodeCount> digits = ten_digits(tally);
    std::stable_sort(digits.begin(), digits.end(), less_frequent);
    return to_stats(digits, static_cast<std::size_t>(count), total_count);
}

std::vector<DigitStat> rank_all_digits(const CodeTally& tally, std::int64_t total_count) {
    if (tally.occurred().empty() || total_count == 0)
        return {};
    std::vector<CodeCount> digits = ten_digits(tally);
    std::stable_sort(digits.begin(), digits.end(), more_frequent);
    return to_stats(digits, digits.size(), total_count);
}

}  // namespace dc
