#pragma once

#include "draws/check/data_check.h"
#include "draws/draw_slots.h"
#include "draws/lottery_kind.h"

#include <QObject>
#include <array>
#include <optional>

namespace dc {

// The draws the window holds: one table per kind, the data check of each, and the kind
// chosen in "数据类型". Tables arrive on the GUI thread only, from the workers that read
// or downloaded them, and each replaces its slot whole.
class DrawData : public QObject {
    Q_OBJECT

public:
    explicit DrawData(QObject* parent = nullptr);

    DrawTablePtr table(LotteryKind kind) const { return slots.get(kind); }
    // True when the kind's slot holds a table with at least one row.
    bool has_data(LotteryKind kind) const { return slots.has_data(kind); }
    // Puts a table into its slot and announces it; nothing is checked yet.
    void publish(LotteryKind kind, DrawTablePtr table);

    LotteryKind selected_kind() const { return kind; }
    // Announced even when the kind was already chosen.
    void select_kind(LotteryKind selected);

    // The data check of the kind's table as it was last checked; absent while the slot
    // has no table with rows.
    const std::optional<DataCheck>& data_check(LotteryKind kind) const;
    // Checks the table now in the kind's slot, beside the other of P3 and P5 when that
    // has data, and announces the result.
    void check_draw_data(LotteryKind kind);
    // The kind's check and, for P3 and P5, the partner's, whose comparison with it changed.
    void check_with_partner(LotteryKind kind);

Q_SIGNALS:
    void kind_selected(LotteryKind kind);
    void draw_table_published(LotteryKind kind);
    void data_check_changed(LotteryKind kind);

private:
    DrawSlots slots;
    std::array<std::optional<DataCheck>, all_lottery_kinds.size()> data_checks;
    LotteryKind kind = LotteryKind::D3;
};

}  // namespace dc
