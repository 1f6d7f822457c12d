#pragma once

#include "draws/draw_table.h"
#include "draws/import/record_source.h"

namespace dc {

// The draws in the rows of a CSV text or a worksheet, as the kind's table: the columns
// found by column_finder.h, one row per row with a whole-number issue, 开奖期号,
// 开奖日期 and the digit columns filled, the columns the file lacks empty. A missing
// digit is "-" and reads as missing, as in a feed. Throws CompassError with the reason
// when no row holds a draw, the draws have another kind's number of digits, or one issue
// has two different draws.
DrawTable import_records(RecordSource& source, LotteryKind kind);

}  // namespace dc
