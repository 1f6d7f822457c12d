/*
 * Saves a ticket set as a text file with one ticket per line. The suggested path is made first for
 * the picker; export_tickets then writes to the chosen path through write_ticket_file and turns a
 * CompassError into an error box.
 */
#include "export/ticket_export.h"

#include "common/compass_error.h"
#include "common/default_suffix.h"
#include "common/text_file.h"
#include "export/export_failure.h"
#include "export/exports_directory.h"
#include "export/view_export_name.h"

namespace dc {

QString ticket_export_file_name(const TicketSet& set, const QDateTime& time) {
    return QStringLiteral("缩水号码_%1_%2_%3注_%4.txt")
        .arg(kind_text(set.kind), ticket_play_text(set.play), QString::number(set.numbers.size()),
             export_time_stamp(time));
}

QString ticket_export_text(const TicketSet& set) {
    QString text;
    const int digits = set.kind == LotteryKind::P5 ? 6 : 4;  // the digits and the line end
    // Reserving the full length up front avoids repeated growth: 100 P5 tickets take 100 × 6 = 600
    // characters, and other kinds take 4 each.
    text.reserve(static_cast<qsizetype>(set.numbers.size()) * digits);
    for (std::size_t i = 0; i < set.numbers.size(); ++i) {
        text += ticket_text(set, i);
        text += u'\n';
    }
    return text;
}

QString suggested_ticket_export_path(const TicketSet& set, const QString& data_dir, const QDateTime& time) {
    return path_in_exports_directory(data_dir, ticket_export_file_name(set, time));
}

QString write_ticket_file(const TicketSet& set, const QString& chosen_path) {
    QString path = with_default_suffix(chosen_path, QStringLiteral(".txt"));
    write_text_file(path, ticket_export_text(set));
    // The path goes back with its suffix, so the caller reports the file actually written.
    return path;
}

ExportOutcome export_tickets(const TicketSet& set, const QString& chosen_path) {
    // Declared outside the try because the success message needs it afterwards.
    QString path;
    try {
        path = write_ticket_file(set, chosen_path);
    } catch (const CompassError& error) {
        return {{export_failure_message(error.description())}, {}};
    }
    // The path is filled in last, so a percent sign in it cannot be mistaken for a marker by a
    // later arg.
    const QString text = QStringLiteral("%1注号码已导出到：\n%2").arg(set.numbers.size()).arg(path);
    return {{info_message(QStringLiteral("成功"), text)}, {path}};
}

}  // namespace dc
