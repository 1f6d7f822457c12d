#pragma once

#include "history/history_record.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace dc {

inline constexpr std::size_t history_viewer_limit = 50;

// The viewer's rows: the newest 50 records, newest on top. Each has four cells: 时间,
// 数据类型, 期数 and 复试组合, the last cut to 100 code points and "...".
std::vector<QStringList> history_viewer_rows(const std::vector<HistoryRecord>& records);

// The TXT export: every record, newest first.
QString history_export_text(const std::vector<HistoryRecord>& records);

}  // namespace dc
