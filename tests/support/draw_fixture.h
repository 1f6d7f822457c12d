#pragma once

#include "draws/draw_table.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

namespace dc::test {

// A table whose draws, newest first, are written one character per position:
// "370" for 3D, "37012" for P5; "-" stands for a field that is not a number.
DrawTable table_of(LotteryKind kind, const QStringList& draws_newest_first);

// A table of `rows` draws with digits from a fixed pseudo-random sequence.
DrawTable random_table(LotteryKind kind, int rows, unsigned seed);

// The text of a row's cell named by its column, such as "开奖日期"; empty for a name the
// kind lacks.
QString cell_text(const DrawTable& table, std::size_t row, QStringView column);

// The number in one of the numeric digit columns (0 = the first digit column), as the
// parser reads it, or nothing when the field is no number.
std::optional<double> digit_number(const DrawRow& row, int numeric_column);

}  // namespace dc::test
