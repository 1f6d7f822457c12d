#include "validation/window_counter.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace dc {
namespace {

constexpr std::uint64_t low_mask = std::numeric_limits<std::uint32_t>::max();

// Ranking keys, larger = ranked first. The count decides; among equal counts the more
// recent (smaller) row wins, in the hot and the cold ranking alike. No two digits share
// a most recent row, so keys never tie, and every key is above zero.
std::uint64_t hot_key(std::uint64_t count, std::uint64_t row) {
    return (count << 32) | (low_mask - row);
}
std::uint64_t cold_key(std::uint64_t count, std::uint64_t row) {
    return ((low_mask - count) << 32) | (low_mask - row);
}

}  // namespace

RankedOrder::RankedOrder(std::size_t alphabet_size) : place_(alphabet_size, absent), key_(alphabet_size, 0) {
    ids_.reserve(alphabet_size);
}

void RankedOrder::set(std::uint32_t id, std::uint64_t key) {
    std::uint32_t place = place_[id];
    if (key == 0) {
        if (place == absent)
            return;
        // Close the gap, keeping the others in order.
        for (; place + 1 < ids_.size(); ++place)
            put(place, ids_[place + 1]);
        ids_.pop_back();
        place_[id] = absent;
        return;
    }
    const std::uint64_t old = key_[id];
    key_[id] = key;
    if (place == absent) {
        place = static_cast<std::uint32_t>(ids_.size());
        ids_.push_back(id);
        place_[id] = place;
        move_toward_front(place);
    } else if (key > old) {
        move_toward_front(place);
    } else {
        move_toward_back(place);
    }
}

void RankedOrder::move_toward_front(std::uint32_t place) {
    const std::uint32_t id = ids_[place];
    for (; place > 0 && key_[ids_[place - 1]] < key_[id]; --place)
        put(place, ids_[place - 1]);
    put(place, id);
}

void RankedOrder::move_toward_back(std::uint32_t place) {
    const std::uint32_t id = ids_[place];
    for (; place + 1 < ids_.size() && key_[ids_[place + 1]] > key_[id]; ++place)
        put(place, ids_[place + 1]);
    put(place, id);
}

RankedIds RankedOrder::first_four() const {
    RankedIds out;
    out.size = static_cast<int>(std::min<std::size_t>(ids_.size(), max_selection_size));
    std::copy_n(ids_.begin(), out.size, out.ids.begin());
    return out;
}

WindowCounter::Window::Window(std::size_t alphabet_size)
    : counts(alphabet_size, 0), hot(alphabet_size), cold(alphabet_size) {}

WindowCounter::WindowCounter(std::size_t alphabet_size)
    : windows_{Window(alphabet_size), Window(alphabet_size), Window(alphabet_size)}, last_seen_(alphabet_size, 0) {}

void WindowCounter::update_keys(Window& w, std::uint32_t id) const {
    const std::uint32_t count = w.counts[id];
    w.hot.set(id, count == 0 ? 0 : hot_key(count, last_seen_[id]));
    w.cold.set(id, count == 0 ? 0 : cold_key(count, last_seen_[id]));
}

void WindowCounter::enter(std::uint32_t id, std::uint32_t row, int first_window) {
    last_seen_[id] = row;
    for (int window = 0; window < first_window; ++window)
        assert(windows_[window].hot.empty());
    for (int window = first_window; window < analysis_period_count; ++window) {
        Window& w = windows_[window];
        ++w.counts[id];
        update_keys(w, id);
    }
}

void WindowCounter::leave(int window, std::uint32_t id) {
    Window& w = windows_[window];
    --w.counts[id];
    update_keys(w, id);
}

}  // namespace dc
