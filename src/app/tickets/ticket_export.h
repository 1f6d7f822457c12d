#pragma once

#include "export/export_outcome.h"
#include "stats/tickets/ticket_filter.h"

#include <QDateTime>
#include <QString>

namespace dc {

// Where "导出号码" suggests saving: ticket_export_file_name in the exports directory of
// `data_dir`, which is made first. Throws CompassError when it cannot be made.
QString suggested_ticket_export_path(const TicketSet& set, const QString& data_dir, const QDateTime& time);

// Writes the tickets one per line, UTF-8 with the platform's line ends, at the path the
// user chose (".txt" added to a name without extension). The outcome holds one box:
// "成功" naming the file and the count, or "错误" with the failure's description.
ExportOutcome export_tickets(const TicketSet& set, const QString& chosen_path);

}  // namespace dc
