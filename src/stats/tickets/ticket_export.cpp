/*
 * Builds the name and the contents of a text export from a ticket set, one ticket per line,
 * without touching the disk.
 */
#include "stats/tickets/ticket_filter.h"

namespace dc {

QString ticket_export_file_name(const TicketSet& set, const QDateTime& time) {
    return QStringLiteral("缩水号码_%1_%2_%3注_%4.txt")
        .arg(kind_text(set.kind), ticket_play_text(set.play), QString::number(set.numbers.size()),
             time.toString(QStringLiteral("yyyyMMdd_HHmmss")));
}

QString ticket_export_text(const TicketSet& set) {
    QString text;
    const int digits = set.kind == LotteryKind::P5 ? 6 : 4;  // the digits and the line end
    // One allocation up front instead of regrowth: the whole P5 space takes 100,000 × 6 = 600,000
    // characters.
    text.reserve(static_cast<qsizetype>(set.numbers.size()) * digits);
    for (std::size_t i = 0; i < set.numbers.size(); ++i) {
        text += ticket_text(set, i);
        text += u'\n';
    }
    return text;
}

}  // namespace dc
