#pragma once

#include "draws/draw_table.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace dc::test {

// A table whose draws, newest first, are written one character per position:
// "370" for 3D, "37012" for P5; "-" stands for a field that is not a number.
DrawTable table_of(LotteryKind kind, const QStringList& draws_newest_first);

// A table of `rows` draws with digits from a fixed pseudo-random sequence.
DrawTable random_table(LotteryKind kind, int rows, unsigned seed);

}  // namespace dc::test
