#pragma once

#include "stats/indicators/draw_shape.h"
#include "stats/omission.h"

#include <QStringList>

namespace dc {

// The words of the tab "遗漏走势", which its CSV repeats (export/omission_csv_export.h).

// "{kind}　最近{n}期".
QString omission_heading(const OmissionView& view);

// "位置", "号码", "出现次数", "当前遗漏", "本期段最大遗漏", "历史最大遗漏".
const QStringList& omission_table_header();
// One row per position and digit 0-9, in position order.
QStringList omission_table_cells(const OmissionView& view, int position, int digit);

// "期号", "开奖号码", then "{position}0" … "{position}9" for each position, then the shape
// of the draw: "和值", "跨度", "奇偶比", "大小比", "质合比", "012路比", "形态".
QStringList trend_table_header(LotteryKind kind);
// "期号" and "开奖号码" come before the positions' columns.
inline constexpr int trend_lead_columns = 2;
// The column of a digit at a position.
int trend_digit_column(int position, int digit);
// Where the shape columns begin, after those of the positions.
int trend_shape_column(int positions);
// A drawn digit shows itself; every other cell its omission.
QString trend_cell_text(const TrendRow& row, int position, int digit);
// The row's value of a shape indicator; "-" when a digit is missing.
QString trend_shape_text(const TrendRow& row, int positions, Indicator indicator);
QStringList trend_table_cells(const OmissionView& view, std::size_t row);

}  // namespace dc
