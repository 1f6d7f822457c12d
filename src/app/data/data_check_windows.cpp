/*
 * Keeps at most one check dialog per lottery kind, made on first request and reused after that.
 * Opening one asks for a fresh check, and refresh rewrites the text when the draw data signals a
 * changed result.
 */
#include "app/data/data_check_windows.h"

#include "app/data/data_check_dialog.h"
#include "app/data/draw_data.h"

namespace dc {

namespace {

std::size_t index_of(LotteryKind kind) {
    return static_cast<std::size_t>(kind);
}

QString no_data_text(LotteryKind kind) {
    return kind_text(kind) + QStringLiteral("暂无数据，请先更新或导入数据");
}

}  // namespace

DataCheckWindows::DataCheckWindows(DrawData& draws, QWidget* owner) : QObject(owner), draws(draws), owner(owner) {
    connect(&draws, &DrawData::data_check_changed, this, &DataCheckWindows::refresh);
}

DataCheckDialog* DataCheckWindows::dialog(LotteryKind kind) const {
    return windows[index_of(kind)];
}

void DataCheckWindows::show_check(LotteryKind kind) {
    QPointer<DataCheckDialog>& window = windows[index_of(kind)];
    // The QPointer turns null if the dialog has been destroyed, and then a new one is made. This
    // comes before the check, so refresh has a window to fill.
    if (!window) {
        window = new DataCheckDialog(kind, owner->window());
    }
    // A table may have come by other means since the last check; checking is cheap.
    draws.check_draw_data(kind);
    window->show();
    window->raise();
    window->activateWindow();
}

void DataCheckWindows::refresh(LotteryKind kind) {
    DataCheckDialog* window = dialog(kind);
    // A kind whose dialog was not opened has nothing to update.
    if (window == nullptr) {
        return;
    }
    const std::optional<DataCheck>& check = draws.data_check(kind);
    window->show_text(check ? data_check_text(*check) : no_data_text(kind));
}

}  // namespace dc
