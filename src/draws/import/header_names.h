#pragma once

#include "draws/import/record_source.h"

#include <QStringView>
#include <vector>

namespace dc {

// The columns a header row names, by the names draw files use (Chinese and English, any
// letter case, white space around them ignored). Digit positions are named either
// 百位/十位/个位/第四位/第五位 (or 第一位/第二位/第三位), or, for five digits, 万位/千位/百位/十位/个位.
struct HeaderColumns {
    int issue = -1;                     // 期号, 开奖期号, 期数, issue, term, ...
    int date = -1;                      // 开奖日期, 日期, date, draw_time, ...
    int joined_digits = -1;             // 开奖号码, 号码, draw_result, numbers, result, ...
    std::vector<int> position_columns;  // by position from the first, as far as named without a gap
    int names = 0;                      // how many cells are names of these columns
};
HeaderColumns read_header(const Record& cells);

// Whether the cell is one of those names.
bool is_column_name(QStringView cell);

}  // namespace dc
