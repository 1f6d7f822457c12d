#pragma once

#include "stats/tickets/ticket_filter.h"

#include <QGroupBox>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace dc {

// The conditions as the panel's controls hold them, or the first entry that cannot be
// read, named ("和值：…").
struct ConditionsReading {
    TicketConditions conditions;
    std::optional<QString> error;
};

// "缩水条件": the play, the digits allowed at each position, 胆码 and 杀号, 和值 and 跨度
// as value sets, the other indicators as check boxes of their values (none checked
// allows every value, as an empty entry does), and the 倍数. The position rows and the
// value boxes follow the kind, which the tab sets from "数据类型".
class TicketConditionsPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit TicketConditionsPanel(QWidget* parent = nullptr);

    LotteryKind kind() const { return shown_kind; }
    TicketPlay play() const;
    // Rebuilds the rows of the kind; value boxes whose text the new kind also has stay
    // checked, and 组选 turns into 直选 for P5, which has no 组选.
    void set_kind(LotteryKind kind);

    ConditionsReading read() const;
    // Shows `conditions` (of the panel's kind) in the controls.
    void show_conditions(const TicketConditions& conditions);
    // Sets the digits allowed at each position of the kind, as "用热码" does.
    void set_positions(const std::array<DigitMask, max_positions>& positions);

Q_SIGNALS:
    // Any control changed; sent once per change, however small.
    void changed();

private:
    QWidget* create_play_row();
    QWidget* create_entries_row();
    void build_positions();
    void build_value_boxes();
    void update_play();
    DigitMask position_mask(int position) const;
    static QStringList checked_texts(const std::vector<QCheckBox*>& boxes);

    LotteryKind shown_kind = LotteryKind::D3;
    QRadioButton* direct_button = nullptr;
    QRadioButton* group_button = nullptr;
    QWidget* positions_box = nullptr;
    QGridLayout* positions_grid = nullptr;
    std::vector<std::array<QCheckBox*, 10>> position_boxes;
    QLineEdit* dan_entry = nullptr;
    QLineEdit* kill_entry = nullptr;
    QLineEdit* sum_entry = nullptr;
    QLineEdit* span_entry = nullptr;
    QWidget* values_box = nullptr;
    QGridLayout* values_grid = nullptr;
    // The value boxes of 奇偶比, 大小比, 质合比, 012路比 and 形态, by indicator.
    std::array<std::vector<QCheckBox*>, all_indicators.size()> value_boxes;
    QSpinBox* multiple_spin = nullptr;
};

}  // namespace dc
