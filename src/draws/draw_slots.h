#pragma once

#include "draws/draw_table.h"

#include <array>
#include <mutex>

namespace dc {

// The three published tables, one per kind. A publication replaces a slot's table whole;
// readers (workers among them) take the pointer once and keep a consistent table for as
// long as they hold it, whatever is published later.
class DrawSlots {
public:
    DrawTablePtr get(LotteryKind kind) const;
    void publish(LotteryKind kind, DrawTablePtr table);
    // True when the kind's slot holds a table with at least one row.
    bool has_data(LotteryKind kind) const;

private:
    mutable std::mutex mutex_;
    std::array<DrawTablePtr, all_lottery_kinds.size()> tables_;
};

}  // namespace dc
