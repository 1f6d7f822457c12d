#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "validation/validation_constants.h"

namespace dc {

// The up to four best-ranked digit ids of one window, best first.
struct RankedIds {
    std::array<std::uint32_t, max_selection_size> ids{};
    int size = 0;

    // The rank of `id` (0 = first), or -1 when it was not selected.
    int rank_of(std::uint32_t id) const {
        for (int i = 0; i < size; ++i)
            if (ids[i] == id)
                return i;
        return -1;
    }
};

// The digits present in one window, kept sorted by a ranking key, largest first. A
// slide changes the key of one or two digits by a small step, so re-sorting is a
// short move of that digit rather than a new ranking of the whole window.
class RankedOrder {
public:
    explicit RankedOrder(std::size_t alphabet_size);

    // Sets the key of `id`; 0 takes the digit out. Keys of present digits are unique.
    void set(std::uint32_t id, std::uint64_t key);
    RankedIds first_four() const;
    bool empty() const { return ids_.empty(); }

private:
    static constexpr std::uint32_t absent = ~std::uint32_t{0};
    void move_toward_front(std::uint32_t place);
    void move_toward_back(std::uint32_t place);
    void put(std::uint32_t place, std::uint32_t id) {
        ids_[place] = id;
        place_[id] = place;
    }

    std::vector<std::uint32_t> ids_;    // present digits, largest key first
    std::vector<std::uint32_t> place_;  // index of a digit in ids_, or absent
    std::vector<std::uint64_t> key_;    // by digit
};

// Digit counts of one position over the three nested windows behind a draw (its 30, 100
// and 300 earlier draws), with both rankings kept up to date. Windows slide from one
// draw to the next newer one: the draw entering is added, the draws falling out are
// removed, nothing is recounted. Digits are dense ids (see DigitAlphabet); rows are
// table row numbers, 0 = newest.
class WindowCounter {
public:
    explicit WindowCounter(std::size_t alphabet_size);

    // A value entering the windows from `first_window` on (windows are nested: a row
    // inside the 30-draw window is inside all three). Rows enter newest-last, so the row
    // recorded per digit is its most recent occurrence behind the draw; a window that
    // does not take the row must still be empty, as it is while windows are first filled
    // from the oldest row on.
    void enter(std::uint32_t id, std::uint32_t row, int first_window = 0);
    void leave(int window, std::uint32_t id);

    // Most frequent first; equal counts: seen more recently first.
    RankedIds hot(int window) const { return windows_[window].hot.first_four(); }
    // Least frequent of the digits present first; equal counts: seen more recently first.
    RankedIds cold(int window) const { return windows_[window].cold.first_four(); }

private:
    struct Window {
        explicit Window(std::size_t alphabet_size);
        std::vector<std::uint32_t> counts;
        RankedOrder hot;
        RankedOrder cold;
    };
    void update_keys(Window& w, std::uint32_t id) const;

    std::array<Window, analysis_period_count> windows_;
    // Shared by the three windows: they all start right behind the draw, so a digit's
    // most recent row is the same in each window that holds it.
    std::vector<std::uint32_t> last_seen_;
};

}  // namespace dc
