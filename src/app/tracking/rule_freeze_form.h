#pragma once

#include "common/clock.h"
#include "history/ticket_filters_file.h"
#include "stats/tracking/tracked_rule.h"

#include <QWidget>
#include <vector>

class QComboBox;
class QStackedWidget;

namespace dc {

class Dialogs;
class DrawData;
class TrackingState;

// The row that freezes a rule: the kind, and either the back-test's selection (its period,
// 3码 or 4码, 热码 or 冷码) or a filter saved in "选号缩水". "冻结规则" asks first, since a
// frozen rule cannot be changed, then freezes it at the kind's newest issue.
class RuleFreezeForm : public QWidget {
    Q_OBJECT

public:
    RuleFreezeForm(DrawData& draws, TrackingState& tracking, Dialogs& dialogs, QString filters_path,
                   QWidget* parent = nullptr);

    void set_clock(Clock clock) { freeze_clock = std::move(clock); }

    // Reads the saved filters again: another tab may have saved one since.
    void refresh_filters();
    // "冻结规则".
    void freeze_rule();

private:
    LotteryKind kind() const;
    // The rule as chosen, or nothing (a box has said why).
    std::optional<std::variant<SelectionRule, FilterRule>> chosen_rule();

    DrawData& draws;
    TrackingState& tracking;
    Dialogs& dialogs;
    QString filters_path;
    Clock freeze_clock = system_clock;
    std::vector<NamedTicketConditions> filters;
    QComboBox* kind_combo = nullptr;
    QComboBox* source_combo = nullptr;
    QStackedWidget* source_pages = nullptr;
    QComboBox* period_combo = nullptr;
    QComboBox* codes_combo = nullptr;
    QComboBox* hot_cold_combo = nullptr;
    QComboBox* filter_combo = nullptr;
};

}  // namespace dc
