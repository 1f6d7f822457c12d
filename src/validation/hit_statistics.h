#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "validation/validation_constants.h"

namespace dc {

// How many counted draws a selection was tested on, and how many of them hit it.
struct HitCount {
    std::int64_t total = 0;
    std::int64_t hit = 0;

    // hit ÷ total × 100, or 0 before any draw is counted.
    double rate() const;
    // The rate with two decimals, as reports and workbooks show it ("33.33").
    QString rate_text() const;

    friend bool operator==(const HitCount&, const HitCount&) = default;
};

// Code mode → analysis period (30, 100, 300, as an index into analysis_periods) →
// HitCount. All six cells exist from the start.
struct HitStatistics {
    std::array<std::array<HitCount, analysis_period_count>, all_code_modes.size()> counts{};

    HitCount& at(CodeMode mode, int period_index) { return counts[code_mode_index(mode)][period_index]; }
    const HitCount& at(CodeMode mode, int period_index) const { return counts[code_mode_index(mode)][period_index]; }

    // Adds the counts of other draws, cell by cell.
    void add(const HitStatistics& other);

    friend bool operator==(const HitStatistics&, const HitStatistics&) = default;
};

}  // namespace dc
