#pragma once

// Draw tables for the back-test tests, built through the real feed parser.

#include <QString>
#include <QStringList>
#include <random>
#include <vector>

#include "draws/draw_table.h"

namespace dc::test {

// One draw's digit fields, as the feed writes them ("5", "-", "5.7", "abc").
using DigitFields = QStringList;

// A table of `kind` whose draws, newest first, carry these digit fields; issue numbers
// count down from `newest_issue`. Other columns are filled with placeholders.
DrawTable table_from_digits(LotteryKind kind, const std::vector<DigitFields>& newest_first,
                            std::int64_t newest_issue = 2024100);

// Shorthand for well-formed draws: {5, 2, 3} and so on.
std::vector<DigitFields> digits_rows(const std::vector<std::vector<int>>& newest_first);

struct RandomTableShape {
    LotteryKind kind = LotteryKind::D3;
    int rows = 50;
    int distinct_digits = 3;    // digits drawn from 0 .. distinct_digits - 1: ties are frequent
    double odd_value_rate = 0;  // share of cells like "12", "1000", "-3" or "5.7"
    double missing_rate = 0;    // share of missing cells, placed in rows from `missing_from` on
    int missing_from = 0;
};

DrawTable random_validation_table(const RandomTableShape& shape, std::mt19937& random);

}  // namespace dc::test
