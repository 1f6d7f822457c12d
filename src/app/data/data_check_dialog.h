#pragma once

#include "draws/lottery_kind.h"

#include <QDialog>

class QPlainTextEdit;

namespace dc {

// "数据检查 — {kind}": the listing of one kind's data check, in a window of its own
// beside the main one (not modal), so it can stay open while the user works.
class DataCheckDialog : public QDialog {
    Q_OBJECT

public:
    DataCheckDialog(LotteryKind kind, QWidget* parent);

    LotteryKind kind() const { return checked_kind; }
    QString text() const;
    void show_text(const QString& text);

private:
    LotteryKind checked_kind;
    QPlainTextEdit* listing = nullptr;
};

}  // namespace dc
