#pragma once

#include "export/export_outcome.h"
#include "validation/forward_scoring.h"

#include <QByteArray>
#include <QString>

namespace dc {

// A rule's forward score as a table, one row per scored draw, oldest first:
// 期号,选号,命中,p0,E, with 命中 "是" or "否", p0 with six decimals and E after the draw
// with four. UTF-8 without byte-order mark, every row ending in CR LF, as every CSV the
// program writes.
QByteArray forward_score_csv(const ForwardScore& score);

// Writes it at the path chosen, ".csv" added to a name without extension. The outcome
// holds one box: "成功" naming the file, or "错误" with the failure's description.
ExportOutcome export_forward_score(const ForwardScore& score, const QString& chosen_path);

}  // namespace dc
