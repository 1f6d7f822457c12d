#pragma once

#include "common/clock.h"
#include "stats/tickets/ticket_filter.h"

#include <QScrollArea>
#include <QTimer>
#include <memory>

class QComboBox;
class QLabel;
class QListView;
class QPushButton;
class QSpinBox;

namespace dc {

class Dialogs;
class Session;
class TicketConditionsPanel;
class TicketListModel;

// "选号缩水": the tickets of the kind chosen in "数据类型" that satisfy the conditions,
// what they cost, the chance and the expected return of the next draw, the back-test of
// the set over the newest draws of the kind's table, and the export of the tickets. The
// result follows every change of a condition a moment later, without a button; an entry
// that cannot be read shows its reason beside the last result that could.
class TicketsTab : public QScrollArea {
    Q_OBJECT

public:
    TicketsTab(Session& session, Dialogs& dialogs, QWidget* parent = nullptr);
    ~TicketsTab() override;

    // Where the export's file name takes its time; tests hand in a fixed one.
    void set_clock(Clock clock) { export_clock = std::move(clock); }

    // True while a change waits for the result to follow it.
    bool result_pending() const { return recompute_timer.isActive(); }
    // The set on show; empty until the first result.
    const TicketSet* shown_set() const { return shown.get(); }

    // "用热码": the hot codes of the chosen period of the current run at each position.
    void use_hot_codes();
    // "导出号码": the tickets on show into a text file where the user picks.
    void export_tickets();

private:
    QWidget* create_hot_code_row();
    QWidget* create_result_column();
    void follow_kind();
    void show_hot_periods();
    void enable_hot_codes();
    void schedule_result();
    void show_result();
    void show_backtest();

    Session& session;
    Dialogs& dialogs;
    Clock export_clock = system_clock;
    std::shared_ptr<const TicketSet> shown;
    // Changes coalesce here: typing several characters costs one filtering.
    QTimer recompute_timer;
    TicketConditionsPanel* conditions = nullptr;
    QComboBox* hot_period_combo = nullptr;
    QPushButton* hot_button = nullptr;
    QLabel* hot_hint = nullptr;
    QLabel* count_label = nullptr;
    QLabel* chance_label = nullptr;
    QLabel* return_label = nullptr;
    QLabel* error_label = nullptr;
    TicketListModel* list_model = nullptr;
    QListView* ticket_list = nullptr;
    QSpinBox* backtest_draws = nullptr;
    QLabel* backtest_label = nullptr;
    QPushButton* export_button = nullptr;
};

}  // namespace dc
