#pragma once

#include "export/export_outcome.h"
#include "stats/tickets/ticket_filter.h"

#include <QDateTime>
#include <QString>

namespace dc {

// "缩水号码_{kind}_{直选|组选}_{n}注_{yyyyMMdd_HHmmss}.txt".
QString ticket_export_file_name(const TicketSet& set, const QDateTime& time);

// The tickets one per line, "\n" each, for a text file.
QString ticket_export_text(const TicketSet& set);

// Where "导出号码" suggests saving: ticket_export_file_name in the exports directory of
// `data_dir`, which is made first. Throws CompassError when it cannot be made.
QString suggested_ticket_export_path(const TicketSet& set, const QString& data_dir, const QDateTime& time);

// Writes the tickets one per line, UTF-8 with the platform's line ends, at `chosen_path`
// (".txt" added to a name without extension), and gives the path written. Throws
// CompassError naming the file when it cannot be written.
QString write_ticket_file(const TicketSet& set, const QString& chosen_path);

// write_ticket_file with its one box: "成功" naming the file and the count, or "错误" with
// the failure's description.
ExportOutcome export_tickets(const TicketSet& set, const QString& chosen_path);

}  // namespace dc
