#pragma once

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

// "期号", "开奖号码", then "{position}0" … "{position}9" for each position.
QStringList trend_table_header(LotteryKind kind);
// A drawn digit shows itself; every other cell its omission.
QString trend_cell_text(const TrendRow& row, int position, int digit);
QStringList trend_table_cells(const OmissionView& view, std::size_t row);

}  // namespace dc
