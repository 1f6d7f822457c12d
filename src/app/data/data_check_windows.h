#pragma once

#include "draws/lottery_kind.h"

#include <QObject>
#include <QPointer>
#include <array>

class QWidget;

namespace dc {

class DataCheckDialog;
class DrawData;

// The "数据检查" windows, at most one per kind, each made on first use and kept for the
// next. An open window follows its kind's check as tables are published.
class DataCheckWindows : public QObject {
    Q_OBJECT

public:
    // The windows belong to the window that holds `owner`.
    DataCheckWindows(DrawData& draws, QWidget* owner);

    // Checks the kind's table as it is now and shows the result in its window, opened or
    // brought to the front.
    void show_check(LotteryKind kind);
    // The kind's window, once it has been opened.
    DataCheckDialog* dialog(LotteryKind kind) const;

private:
    void refresh(LotteryKind kind);

    DrawData& draws;
    QWidget* owner;
    std::array<QPointer<DataCheckDialog>, all_lottery_kinds.size()> windows;
};

}  // namespace dc
