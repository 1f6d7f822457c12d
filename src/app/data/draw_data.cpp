/*
 * Holds a table and an optional check result per kind and announces changes by signal. `publish`
 * leaves the old check in place, so a caller asks for `check_draw_data` or `check_with_partner`
 * afterwards. Signals go out after the state has changed, so a slot that reads back sees the new
 * value.
 */
#include "app/data/draw_data.h"

namespace dc {

namespace {

std::size_t index_of(LotteryKind kind) {
    // The value is the array position, so it must stay below the size of `all_lottery_kinds`.
    return static_cast<std::size_t>(kind);
}

// P3 and P5 share their first three digits in most years, so each is checked beside the
// other; 3D has no partner.
std::optional<LotteryKind> compared_kind(LotteryKind kind) {
    switch (kind) {
    case LotteryKind::P3: return LotteryKind::P5;
    case LotteryKind::P5: return LotteryKind::P3;
    case LotteryKind::D3: break;
    }
    return std::nullopt;
}

// The kind's table when it has rows.
DrawTablePtr rows_of(const DrawSlots& slots, LotteryKind kind) {
    DrawTablePtr table = slots.get(kind);
    return table && !table->empty() ? table : nullptr;
}

}  // namespace

DrawData::DrawData(QObject* parent) : QObject(parent) {}

void DrawData::publish(LotteryKind published, DrawTablePtr table) {
    slots.publish(published, std::move(table));
    Q_EMIT draw_table_published(published);
}

void DrawData::select_kind(LotteryKind selected) {
    kind = selected;
    Q_EMIT kind_selected(kind);
}

const std::optional<DataCheck>& DrawData::data_check(LotteryKind checked) const {
    return data_checks[index_of(checked)];
}

void DrawData::check_draw_data(LotteryKind checked) {
    const DrawTablePtr table = rows_of(slots, checked);
    const auto partner = compared_kind(checked);
    const DrawTablePtr other = partner ? rows_of(slots, *partner) : nullptr;
    std::optional<DataCheck>& check = data_checks[index_of(checked)];
    // Cleared first, so a slot without rows ends with no check rather than the previous table's.
    check.reset();
    if (table) {
        check = check_draw_table(*table, other.get());
    }
    Q_EMIT data_check_changed(checked);
}

void DrawData::check_with_partner(LotteryKind checked) {
    check_draw_data(checked);
    if (const auto partner = compared_kind(checked); partner && rows_of(slots, *partner)) {
        // The single check, not this method again: P3 would lead to P5 and P5 back to P3 without
        // end.
        check_draw_data(*partner);
    }
}

}  // namespace dc
