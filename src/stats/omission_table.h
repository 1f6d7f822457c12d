#pragma once

#include "common/clock.h"
#include "export/export_outcome.h"
#include "stats/omission.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

namespace dc {

// The words of the tab "遗漏走势" and its CSV.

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

// Both tables as one CSV: the omission table, one empty line, the trend table. UTF-8
// without byte-order mark, every row ending in CR LF.
QByteArray omission_csv(const OmissionView& view);

// "遗漏走势_{kind}_{n}期_{yyyyMMdd_HHmmss}.csv".
QString omission_export_file_name(const OmissionView& view, const QDateTime& time);
// The exports directory of `data_dir` (created with any missing parent) and the name
// above. Throws CompassError when the directory cannot be made.
QString suggested_omission_export_path(const OmissionView& view, const QString& data_dir,
                                       const Clock& clock = system_clock);
// Writes the CSV at the chosen path, ".csv" added to a name without extension; one box,
// "成功" naming the file or "错误" with the failure's description.
ExportOutcome export_omission(const OmissionView& view, const QString& chosen_path);

}  // namespace dc
