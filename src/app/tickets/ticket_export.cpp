/*
 * Saves a ticket set as a text file and turns the result, written or failed, into a message box
 * for the caller.
 */
#include "app/tickets/ticket_export.h"

#include "common/compass_error.h"
#include "common/default_suffix.h"
#include "common/text_file.h"
#include "export/export_failure.h"
#include "export/exports_directory.h"

namespace dc {

QString suggested_ticket_export_path(const TicketSet& set, const QString& data_dir, const QDateTime& time) {
    return path_in_exports_directory(data_dir, ticket_export_file_name(set, time));
}

ExportOutcome export_tickets(const TicketSet& set, const QString& chosen_path) {
    // Settled before writing, so the file, the message and the returned path name the same place.
    const QString path = with_default_suffix(chosen_path, QStringLiteral(".txt"));
    try {
        write_text_file(path, ticket_export_text(set));
    } catch (const CompassError& error) {
        // No path is returned on failure.
        return {{export_failure_message(error.description())}, {}};
    }
    const QString text = QStringLiteral("%1注号码已导出到：\n%2").arg(set.numbers.size()).arg(path);
    return {{info_message(QStringLiteral("成功"), text)}, {path}};
}

}  // namespace dc
