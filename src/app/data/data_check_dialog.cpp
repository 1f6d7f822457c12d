/*
 * Lays out a read-only text listing above a close button. The dialog does no checking itself: its
 * user passes the finished text to show_text, which replaces the previous listing, and text()
 * reads back what is shown.
 */
#include "app/data/data_check_dialog.h"

#include "app/support/widget_helpers.h"
#include "draws/check/data_check.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dc {

namespace {

constexpr int dialog_margin = 10;
constexpr int initial_width = 560;
constexpr int initial_height = 440;

}  // namespace

DataCheckDialog::DataCheckDialog(LotteryKind kind, QWidget* parent) : QDialog(parent), checked_kind(kind) {
    // The kind is part of the name, so dialogs of different kinds open together can be told apart.
    setObjectName(QStringLiteral("data_check_dialog_") + kind_text(kind));
    setWindowTitle(data_check_title(kind));
    setAccessibleName(data_check_title(kind));
    setModal(false);
    resize(initial_width, initial_height);

    listing = new QPlainTextEdit;
    listing->setObjectName(QStringLiteral("data_check_text"));
    listing->setAccessibleName(QStringLiteral("数据检查结果"));
    listing->setReadOnly(true);
    // A long list of missing issues reads as lines, not as one wrapped paragraph.
    listing->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* close_button = make_button(QStringLiteral("关闭"), QStringLiteral("close_button"));
    // Closing only hides the dialog, as delete-on-close is not set here; its text stays and the
    // same window can be shown again.
    connect(close_button, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dialog_margin, dialog_margin, dialog_margin, dialog_margin);
    layout->addWidget(listing, 1);
    layout->addWidget(make_row({close_button}, true));
}

QString DataCheckDialog::text() const {
    return listing->toPlainText();
}

void DataCheckDialog::show_text(const QString& text) {
    listing->setPlainText(text);
}

}  // namespace dc
