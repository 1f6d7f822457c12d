/*
 * Checks the text and file name made from a ticket set: one ticket per line, and a name carrying
 * kind, play, ticket count and time.
 */
#include "export/ticket_export.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace dc {
namespace {

TEST(TicketExportTest, ExportsTheTicketsOnePerLineUnderItsName) {
    const QDateTime time(QDate(2027, 1, 2), QTime(13, 5, 9));
    const TicketSet set{LotteryKind::D3, TicketPlay::Direct, {1, 2}, 1};
    EXPECT_EQ(ticket_export_text(set), QStringLiteral("001\n002\n"));
    EXPECT_EQ(ticket_export_file_name(set, time), QStringLiteral("缩水号码_3D_直选_2注_20270102_130509.txt"));

    const TicketSet pairs{LotteryKind::P3, TicketPlay::Group, {1, 11}, 1};
    EXPECT_EQ(ticket_export_text(pairs), QStringLiteral("001\n011\n"));
    EXPECT_EQ(ticket_export_file_name(pairs, time), QStringLiteral("缩水号码_P3_组选_2注_20270102_130509.txt"));

    // Tickets are plain numbers, padded with zeros to the length of the kind: 12 becomes 00012
    // here, while 1 gives 001 for three digits.
    const TicketSet five{LotteryKind::P5, TicketPlay::Direct, {12, 13}, 1};
    EXPECT_EQ(ticket_export_text(five), QStringLiteral("00012\n00013\n"));
}

}  // namespace
}  // namespace dc
