#pragma once

#include "app/tracking/tracking_state.h"

#include <QList>
#include <QStringList>

namespace dc {

// The texts of the two tables of "投注跟踪", from the scores and the book they were
// worked out for.

QStringList ticket_table_header();
// One row per ticket, in the book's order.
QList<QStringList> ticket_table_rows(const TrackingScores& scores);

QStringList rule_table_header();
// One row per rule, in the book's order.
QList<QStringList> rule_table_rows(const TrackingScores& scores);

// Yuan as the tables write them, with fen as the totals do ("1040.00"): a draw's own prize may hold them.
QString yuan_text(double yuan);

}  // namespace dc
