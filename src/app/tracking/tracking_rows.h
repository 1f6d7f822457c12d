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
// One row per rule, in the book's order. The last column counts each rule's p-value once
// per rule of the table, as several rules give luck as many chances.
QList<QStringList> rule_table_rows(const TrackingScores& scores);

// "同时跟踪{k}条规则：按规则数校正后的p值 {p}，{verdict}", for a rule among k > 1.
QString corrected_rule_line(const ForwardScore& score, std::size_t rules);

}  // namespace dc
