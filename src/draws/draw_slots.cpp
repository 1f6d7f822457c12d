/*
 * Guards the published tables with one mutex, held while a shared pointer is copied or replaced
 * but not while a table is read.
 */
#include "draws/draw_slots.h"

namespace dc {

DrawTablePtr DrawSlots::get(LotteryKind kind) const {
    std::lock_guard lock(mutex_);
    return tables_[static_cast<std::size_t>(kind)];
}

void DrawSlots::publish(LotteryKind kind, DrawTablePtr table) {
    std::lock_guard lock(mutex_);
    tables_[static_cast<std::size_t>(kind)] = std::move(table);
}

bool DrawSlots::has_data(LotteryKind kind) const {
    // One copy serves both tests, so a publish in between cannot mix two tables.
    const DrawTablePtr table = get(kind);
    return table && table->row_count() > 0;
}

}  // namespace dc
