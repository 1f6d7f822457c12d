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

    // Whether `id` is among the first `count` ids. Found without branching on each id:
    // which of them matches is unpredictable, and the engine asks this for every window.
    bool among_first(int count, std::uint32_t id) const {
        bool found = false;
        for (int i = 0; i < count; ++i)
            found |= (i < size) & (ids[i] == id);
        return found;
    }
};

// The digits present in one window, most frequent first and, among equal counts, seen
// more recently first. A slide changes one digit's count by one, so keeping the order is
// a short move of that digit rather than a new ranking of the whole window. The cold
// ranking (least frequent first, equal counts again more recent first) is this order
// with its groups of equal counts taken back to front, so one order serves both.
class RankedOrder {
public:
    // `window_size`: the rows the window holds. A slide enters the new row before the
    // oldest leaves, so a digit may briefly occur window_size + 1 times.
    RankedOrder(std::size_t alphabet_size, int window_size);

    // One more occurrence of `id`, in `row`, newer than every row the window holds.
    void enter(std::uint32_t id, std::uint32_t row);
    // One occurrence fewer; the digit's most recent row stays (an occurrence leaves from
    // the oldest end, and when it was the most recent one it was the last one).
    void leave(std::uint32_t id);

    RankedIds hot_four() const;
    RankedIds cold_four() const;

private:
    static constexpr std::uint32_t absent = ~std::uint32_t{0};
    std::uint32_t present() const { return at_least_[1]; }
    // The first place of the group of equal counts that holds place `end - 1`.
    std::uint32_t group_start(std::uint32_t end) const { return at_least_[(keys_[end - 1] >> 32) + 1]; }
    // The place's rank in the cold order: every digit of a smaller count (those after its
    // group) and those of its group before it.
    std::uint32_t cold_rank(std::uint32_t place) const {
        const std::uint64_t count = keys_[place] >> 32;
        return present() - at_least_[count] + place - at_least_[count + 1];
    }
    void move_toward_back(std::uint32_t place, std::uint64_t key);
    void erase(std::uint32_t place);
    void put(std::uint32_t place, std::uint32_t id, std::uint64_t key) {
        keys_[place] = key;
        ids_[place] = id;
        place_[id] = place;
    }

    // Present digits in rank order, with their ranking keys beside them so that a move
    // compares neighbours without looking each one up. Both hold a place for every digit
    // of the alphabet, so the first four places can always be read, present or not.
    std::vector<std::uint64_t> keys_;
    std::vector<std::uint32_t> ids_;
    std::vector<std::uint32_t> place_;  // by digit: its index in ids_, or absent
    // By count c: how many present digits occur c times or more (c = 1: all of them). The
    // digits occurring c times are thus at places [at_least_[c + 1], at_least_[c]), which
    // tells where an entering digit goes and where each group starts without comparing keys.
    std::vector<std::uint32_t> at_least_;
};

// Digit counts of one position over the three nested windows behind a draw (its 30, 100
// and 300 earlier draws), with their rankings kept up to date. Windows slide from one
// draw to the next newer one: the draw entering is added, the draws falling out are
// removed, nothing is recounted. Digits are dense ids (see DigitAlphabet); rows are
// table row numbers, 0 = newest.
class WindowCounter {
public:
    explicit WindowCounter(std::size_t alphabet_size);

    // A value entering the windows from `first_window` on (windows are nested: a row
    // inside the 30-draw window is inside all three). Each window receives its rows
    // newest-last.
    void enter(std::uint32_t id, std::uint32_t row, int first_window = 0) {
        for (int window = first_window; window < analysis_period_count; ++window)
            windows_[window].enter(id, row);
    }
    void leave(int window, std::uint32_t id) { windows_[window].leave(id); }

    // Most frequent first; equal counts: seen more recently first.
    RankedIds hot(int window) const { return windows_[window].hot_four(); }
    // Least frequent of the digits present first; equal counts: seen more recently first.
    RankedIds cold(int window) const { return windows_[window].cold_four(); }

private:
    std::array<RankedOrder, analysis_period_count> windows_;
};

}  // namespace dc
