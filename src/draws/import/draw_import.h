#pragma once

#include "draws/draw_table.h"

#include <QByteArray>
#include <QString>

namespace dc {

// A draw history file read as the kind's table. The format is told by the content, not
// the name: the feed format a download gives, a CSV text (UTF-8 with or without BOM,
// UTF-16 with BOM, or GB18030; comma, tab or semicolon) or an XLSX workbook's first sheet
// (draws/import/*.h tell how each is read). The table holds what the feed parser would
// give for the same draws: newest first, 开奖期号, 开奖日期 and the digit columns filled,
// columns the file lacks empty; identical rows collapse to one. Throws CompassError with
// the reason when the file holds no usable draw, plainly holds another kind, or gives one
// issue two different draws.
DrawTable import_draws(const QByteArray& bytes, LotteryKind kind);

// The file at `path` ("-" for standard input), read up to the input limit and imported.
// Throws CompassError with the system's reason when it cannot be read.
DrawTable import_draw_file(const QString& path, LotteryKind kind);

// The table in the feed format, oldest draw first, one line per row with the kind's
// number of fields; an empty field is written as "-".
QString feed_text(const DrawTable& table);

// The texts an import shows, in the status line and in its message boxes.
QString import_succeeded_status(LotteryKind kind, std::size_t rows);
QString import_succeeded_message(LotteryKind kind, std::size_t rows);
QString import_failed_status(LotteryKind kind);
QString import_failed_message(LotteryKind kind, const QString& reason);

}  // namespace dc
