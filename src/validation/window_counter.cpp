#include "validation/window_counter.h"

#include <algorithm>
#include <limits>

namespace dc {
namespace {

constexpr std::uint64_t low_mask = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint64_t one_count = std::uint64_t{1} << 32;

// Ranking key, larger = ranked first: the count decides, and among equal counts the
// more recent (smaller) row wins. No two digits share a most recent row, so keys never
// tie, and the key of a present digit (count ≥ 1) is above zero.
std::uint64_t ranking_key(std::uint64_t count, std::uint64_t row) {
    return (count << 32) | (low_mask - row);
}
std::uint64_t count_of(std::uint64_t key) {
    return key >> 32;
}

}  // namespace

RankedOrder::RankedOrder(std::size_t alphabet_size, int max_count)
    : place_(alphabet_size, absent), at_least_(static_cast<std::size_t>(max_count) + 2, 0) {
    keys_.reserve(alphabet_size);
    ids_.reserve(alphabet_size);
}

void RankedOrder::enter(std::uint32_t id, std::uint32_t row) {
    std::uint32_t place = place_[id];
    std::uint64_t count = 0;
    if (place == absent) {
        place = static_cast<std::uint32_t>(keys_.size());
        keys_.push_back(0);
        ids_.push_back(id);
    } else {
        count = count_of(keys_[place]);
    }
    // Being the most recent, the digit goes first among those with its new count.
    const std::uint32_t target = at_least_[count + 2];
    for (; place > target; --place)
        put(place, ids_[place - 1], keys_[place - 1]);
    put(place, id, ranking_key(count + 1, row));
    ++at_least_[count + 1];
}

void RankedOrder::leave(std::uint32_t id) {
    const std::uint32_t place = place_[id];
    const std::uint64_t key = keys_[place] - one_count;
    --at_least_[count_of(key) + 1];
    if (count_of(key) == 0)
        erase(place);
    else
        move_toward_back(place, key);
}

// Shifts the digits it passes one place forward and puts the digit with its new key where
// it stops.
void RankedOrder::move_toward_back(std::uint32_t place, std::uint64_t key) {
    const std::uint32_t id = ids_[place];
    const auto last = static_cast<std::uint32_t>(keys_.size() - 1);
    for (; place < last && keys_[place + 1] > key; ++place)
        put(place, ids_[place + 1], keys_[place + 1]);
    put(place, id, key);
}

void RankedOrder::erase(std::uint32_t place) {
    place_[ids_[place]] = absent;
    for (; place + 1 < keys_.size(); ++place)
        put(place, ids_[place + 1], keys_[place + 1]);
    keys_.pop_back();
    ids_.pop_back();
}

RankedIds RankedOrder::hot_four() const {
    RankedIds out;
    out.size = static_cast<int>(std::min<std::size_t>(ids_.size(), max_selection_size));
    std::copy_n(ids_.begin(), out.size, out.ids.begin());
    return out;
}

RankedIds RankedOrder::cold_four() const {
    RankedIds out;
    const auto present = static_cast<std::uint32_t>(keys_.size());
    out.size = static_cast<int>(std::min<std::uint32_t>(present, max_selection_size));
    if (present == 0)
        return out;
    // A digit's cold rank: the digits of smaller counts, all after its group, plus those
    // of its group before it. Only groups reaching into the last four places can rank
    // that high. Ranks of four and beyond land in a spare slot rather than taking a branch
    // per digit, which one would be unpredictable.
    std::array<std::uint32_t, max_selection_size + 1> ranked{};
    const std::uint32_t fourth_last = present - static_cast<std::uint32_t>(out.size);
    for (std::uint32_t place = at_least_[count_of(keys_[fourth_last]) + 1]; place < present; ++place) {
        const std::uint64_t count = count_of(keys_[place]);
        const std::uint32_t rank = present - at_least_[count] + place - at_least_[count + 1];
        ranked[std::min<std::uint32_t>(rank, max_selection_size)] = ids_[place];
    }
    std::copy_n(ranked.begin(), out.size, out.ids.begin());
    return out;
}

WindowCounter::WindowCounter(std::size_t alphabet_size)
    : windows_{RankedOrder(alphabet_size, analysis_periods[0]), RankedOrder(alphabet_size, analysis_periods[1]),
               RankedOrder(alphabet_size, analysis_periods[2])} {}

}  // namespace dc
