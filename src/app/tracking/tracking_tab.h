#pragma once

#include "app/tracking/ticket_entry_form.h"
#include "common/clock.h"

#include <QScrollArea>
#include <cstdint>

class QLabel;
class QTableView;

namespace dc {

class Dialogs;
class EvidenceChart;
class LedgerChart;
class RuleFreezeForm;
class Session;
class TextRowsModel;
class TrackingState;

// "投注跟踪": the player's tickets, scored once their draw is in, with the totals beside
// what chance gives the same tickets; and rules frozen at an issue, scored on the later
// draws only, with evidence that stays valid however often it is looked at. Everything
// shown follows the tracking state: the tab keeps no copy of its own.
class TrackingTab : public QScrollArea {
    Q_OBJECT

public:
    TrackingTab(Session& session, TrackingState& tracking, Dialogs& dialogs, FilteredTickets filtered,
                QWidget* parent = nullptr);

    // Where the added tickets and frozen rules take their time; tests hand in a fixed one.
    void set_clock(const Clock& clock);

    // "删除投注" and "删除规则": the selected row, once the user agrees.
    void delete_ticket();
    void delete_rule();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* create_tickets_section(Session& session, FilteredTickets filtered);
    QWidget* create_rules_section(Session& session);
    void show_scores();
    void show_chosen_rule();
    std::int64_t selected_id(const QTableView* table, bool rules) const;

    TrackingState& tracking;
    Dialogs& dialogs;
    QLabel* problem_label = nullptr;
    TicketEntryForm* ticket_form = nullptr;
    TextRowsModel* ticket_model = nullptr;
    QTableView* ticket_table = nullptr;
    QLabel* totals_label = nullptr;
    LedgerChart* ledger_chart = nullptr;
    RuleFreezeForm* rule_form = nullptr;
    TextRowsModel* rule_model = nullptr;
    QTableView* rule_table = nullptr;
    QLabel* rule_summary = nullptr;
    EvidenceChart* evidence_chart = nullptr;
};

}  // namespace dc
