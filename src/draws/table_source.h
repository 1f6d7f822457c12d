#pragma once

#include "draws/lottery_kind.h"

#include <QString>
#include <cstddef>

namespace dc {

// Where a kind's table came from: the draw server, a file the user picked, or the file the
// data directory keeps of the last download or import.
enum class TableSource { Download, Import, Kept };

// The status line while a table is on its way, after it failed, and after it arrived.
QString loading_started_status(TableSource source, LotteryKind kind);
QString loading_failed_status(TableSource source, LotteryKind kind);
QString loading_succeeded_status(TableSource source, LotteryKind kind, std::size_t rows);

}  // namespace dc
