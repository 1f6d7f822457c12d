#pragma once

#include "history/history_record.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace dc {

inline constexpr std::size_t history_viewer_limit = 50;

// The four cells of one viewer row: 时间, 数据类型, 期数, 复试组合.
QStringList history_viewer_row(const HistoryRecord& record);

// The viewer's rows: the newest 50 records, newest on top.
std::vector<QStringList> history_viewer_rows(const std::vector<HistoryRecord>& records);

// The TXT export: every record, newest first.
QString history_export_text(const std::vector<HistoryRecord>& records);

}  // namespace dc
