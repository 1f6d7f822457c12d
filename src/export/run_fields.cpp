/*
 * Looks up a position's statistics by name, scanning the period's entries until one matches.
 */
#include "export/run_fields.h"

namespace dc {

const PositionStats* find_position(const PeriodResult& result, const QString& position) {
    for (const auto& [name, stats] : result.positions)
        if (name == position)
            return &stats;
    return nullptr;
}

}  // namespace dc
