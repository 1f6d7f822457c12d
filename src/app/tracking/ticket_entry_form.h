#pragma once

#include "common/clock.h"
#include "stats/tickets/ticket_filter.h"
#include "stats/tracking/tracked_ticket.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace dc {

class Dialogs;
class DrawData;
class TrackingState;

// The tickets on show in "选号缩水", or null while it shows none.
using FilteredTickets = std::function<const TicketSet*()>;

// The row that adds a ticket to the ledger: the kind, the issue it was bought for (the
// issue after the kind's newest draw until the user types another), the play, the numbers
// and the multiple. The bets and the stake, or why the ticket cannot be added, follow
// every key; "添加投注" is on only for a ticket that can be added.
class TicketEntryForm : public QWidget {
    Q_OBJECT

public:
    TicketEntryForm(DrawData& draws, TrackingState& tracking, Dialogs& dialogs, FilteredTickets filtered,
                    QWidget* parent = nullptr);

    void set_clock(Clock clock) { add_clock = std::move(clock); }

    // "添加投注": the ticket as typed.
    void add_ticket();
    // "添加缩水选号": the tickets "选号缩水" shows, as one entry.
    void add_filtered_tickets();

private:
    LotteryKind kind() const;
    TrackedPlay play() const;
    std::optional<std::int64_t> issue() const;
    void follow_kind(LotteryKind selected);
    void suggest_issue();
    void show_reading();
    bool save(TrackedTicket ticket);

    DrawData& draws;
    TrackingState& tracking;
    Dialogs& dialogs;
    FilteredTickets filtered;
    Clock add_clock = system_clock;
    QComboBox* kind_combo = nullptr;
    QLineEdit* issue_entry = nullptr;
    QComboBox* play_combo = nullptr;
    QLineEdit* numbers_entry = nullptr;
    QSpinBox* multiple_spin = nullptr;
    QLabel* reading_label = nullptr;
    QPushButton* add_button = nullptr;
};

}  // namespace dc
