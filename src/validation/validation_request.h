#pragma once

#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "draws/lottery_kind.h"

namespace dc {

// The draws "验证期数" asks for until it is changed, in the window and on the command line.
inline constexpr std::int64_t default_validation_periods = 300;

// What the checks of "开始历史验证" decided before any worker starts.
struct ValidationRequestCheck {
    // Set when the request is refused: the text of the error box "错误"; nothing runs.
    std::optional<QString> error;
    // Set when the request was capped to the table: the text of the warning box "警告",
    // shown before the run goes on.
    std::optional<QString> warning;
    // The number of newest draws to examine, after capping (≥ 1 when accepted).
    std::int64_t validation_periods = 0;

    bool accepted() const { return !error.has_value(); }
};

// Checks a back-test request: `row_count` is the selected kind's table size (0 when it
// has no table yet), `entry_text` the text of the draw-count entry.
ValidationRequestCheck check_validation_request(LotteryKind kind, std::size_t row_count, QStringView entry_text);

}  // namespace dc
