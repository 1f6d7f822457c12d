#pragma once

#include "draws/draw_table.h"
#include "draws/lottery_kind.h"

#include <QString>
#include <optional>

namespace dc {

// What one download or import hands back to the window: the table read, or the failure.
struct TableResult {
    LotteryKind kind = LotteryKind::D3;
    DrawTablePtr table;
    std::optional<QString> failure;
};

}  // namespace dc
