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

// The places at the end of a ranking that the cold four are looked for in first.
constexpr std::uint32_t cold_stretch = 8;

}  // namespace

RankedOrder::RankedOrder(std::size_t alphabet_size, int window_size)
    : keys_(std::max<std::size_t>(alphabet_size, max_selection_size), 0), ids_(keys_.size(), 0),
      place_(alphabet_size, absent), at_least_(static_cast<std::size_t>(window_size) + 3, 0) {}

void RankedOrder::enter(std::uint32_t id, std::uint32_t row) {
    std::uint32_t place = place_[id];
    std::uint64_t count = 0;
    if (place == absent)
        place = present();
    else
        count = count_of(keys_[place]);
    // Being the most recent, the digit goes first among those with its new count. A digit
    // that fills the whole window reads the last entry of at_least_, which stays 0.
    const std::uint32_t target = at_least_[count + 2];
    for (; place > target; --place)
        put(place, ids_[place - 1], keys_[place - 1]);
    put(place, id, ranking_key(count + 1, row));
    ++at_least_[count + 1];
}

void RankedOrder::leave(std::uint32_t id) {
    const std::uint32_t place = place_[id];
    const std::uint64_t key = keys_[place] - one_count;
    if (count_of(key) == 0)
        erase(place);
    else
        move_toward_back(place, key);
    --at_least_[count_of(key) + 1];
}

// Shifts the digits it passes one place forward and puts the digit with its new key where
// it stops.
void RankedOrder::move_toward_back(std::uint32_t place, std::uint64_t key) {
    const std::uint32_t id = ids_[place];
    for (const std::uint32_t last = present() - 1; place < last && keys_[place + 1] > key; ++place)
        put(place, ids_[place + 1], keys_[place + 1]);
    put(place, id, key);
}

void RankedOrder::erase(std::uint32_t place) {
    place_[ids_[place]] = absent;
    for (; place + 1 < present(); ++place)
        put(place, ids_[place + 1], keys_[place + 1]);
}

RankedIds RankedOrder::hot_four() const {
    RankedIds out;
    out.size = static_cast<int>(std::min<std::uint32_t>(present(), max_selection_size));
    std::copy_n(ids_.begin(), max_selection_size, out.ids.begin());
    return out;
}

RankedIds RankedOrder::cold_four() const {
    RankedIds out;
    const std::uint32_t present = this->present();
    out.size = static_cast<int>(std::min<std::uint32_t>(present, max_selection_size));
    if (out.size == 0)
        return out;
    // Only the group holding the fourth-last place and those after it can rank among the
    // four. Mostly they lie within a fixed stretch at the end, and a loop of fixed length
    // is predicted where one ending at the group's start is not. Ranks from four on land in
    // a spare slot rather than taking a branch per digit.
    std::uint32_t from = group_start(present - out.size + 1);
    if (present >= cold_stretch && from + cold_stretch >= present)
        from = present - cold_stretch;
    std::array<std::uint32_t, max_selection_size + 1> ranked{};
    for (std::uint32_t place = from; place < present; ++place)
        ranked[std::min<std::uint32_t>(cold_rank(place), max_selection_size)] = ids_[place];
    std::copy_n(ranked.begin(), max_selection_size, out.ids.begin());
    return out;
}

WindowCounter::WindowCounter(std::size_t alphabet_size)
    : windows_{RankedOrder(alphabet_size, analysis_periods[0]), RankedOrder(alphabet_size, analysis_periods[1]),
               RankedOrder(alphabet_size, analysis_periods[2])} {}

}  // namespace dc
