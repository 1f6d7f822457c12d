/*
 * Edits the server address and writes it to the settings file. `save` is a chain that stops at the
 * first obstacle: the address check, then the write, then the signal and the close. The text is
 * taken once through `address`, trimmed, so what is checked, written and announced is the same
 * string. A refusal goes into the red label, which `show_problem` shows or hides and for which the
 * window may have to grow.
 */
#include "app/data/settings_dialog.h"

#include "app/dialogs/dialogs.h"
#include "app/support/widget_helpers.h"
#include "settings/app_settings.h"
#include "settings/server_address.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dc {

namespace {

constexpr int dialog_margin = 12;
// Wide enough for an address with a port and a path.
constexpr int entry_width_chars = 40;

// The colour is set in a copy of the label's palette, which is then given back to the label. The
// label starts without a parent; adding it to the dialog's layout makes the dialog its owner.
QLabel* make_note(const QString& text, const QString& colour) {
    auto* note = new QLabel(text);
    note->setWordWrap(true);
    QPalette palette = note->palette();
    palette.setColor(QPalette::WindowText, QColor(colour));
    note->setPalette(palette);
    return note;
}

}  // namespace

SettingsDialog::SettingsDialog(const QString& address, QString settings_file_, Dialogs& dialogs_, QWidget* parent)
    : QDialog(parent), settings_file(std::move(settings_file_)), dialogs(dialogs_) {
    setObjectName(QStringLiteral("settings_dialog"));
    setWindowTitle(QStringLiteral("设置"));
    // Closing frees the dialog, so whoever keeps a pointer to it needs one that turns null by
    // itself, such as a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);

    address_entry =
        make_entry(QStringLiteral("server_address_entry"), QStringLiteral("数据服务器地址"), entry_width_chars);
    address_entry->setText(address);
    problem_label = make_note(QString(), QStringLiteral("red"));
    problem_label->setObjectName(QStringLiteral("settings_problem_label"));
    problem_label->hide();
    auto* file_note = make_note(QStringLiteral("保存到：") + settings_file, QStringLiteral("gray"));
    file_note->setObjectName(QStringLiteral("settings_file_label"));
    file_note->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok_button = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    ok_button->setObjectName(QStringLiteral("ok_button"));
    ok_button->setDefault(true);
    QPushButton* cancel_button = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    cancel_button->setObjectName(QStringLiteral("cancel_button"));
    connect(buttons, &QDialogButtonBox::accepted, this, &SettingsDialog::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("数据服务器地址:"), address_entry);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dialog_margin, dialog_margin, dialog_margin, dialog_margin);
    layout->addLayout(form);
    layout->addWidget(problem_label);
    layout->addWidget(file_note);
    layout->addWidget(buttons);
}

QString SettingsDialog::address() const {
    return address_entry->text().trimmed();
}

void SettingsDialog::set_address(const QString& address) {
    address_entry->setText(address);
}

QString SettingsDialog::problem() const {
    return problem_label->text();
}

void SettingsDialog::show_problem(const QString& text) {
    problem_label->setText(text);
    problem_label->setVisible(!text.isEmpty());
    grow_with_text();
}

void SettingsDialog::grow_with_text() {
    // A window's layout holds it at the minimum height of its wrapped labels, one line
    // each, not at the height their text takes at the window's width; without a window
    // manager that enlarges it (or a screen with room for that), a longer reason would be
    // cut off at the top and the bottom.
    layout()->activate();
    // The window only grows: with 120 needed at a height of 100 it becomes 120 high, while a
    // shorter or hidden reason leaves the size as it is.
    const int needed = heightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}

void SettingsDialog::save() {
    const QString entered = address();
    if (const auto problem = server_address_problem(entered)) {
        show_problem(*problem);
        address_entry->setFocus();
        return;
    }
    // Clears the reason left by an earlier refused attempt, so it is gone even when the write
    // below fails.
    show_problem(QString());
    SettingsChange change;
    change.draw_server_base_url = entered;
    if (const auto failure = write_settings_file(settings_file, change)) {
        dialogs.error(this, QStringLiteral("错误"), *failure);
        return;
    }
    // Announced only once the file has been written, and before `accept` closes the dialog.
    Q_EMIT address_saved(entered);
    accept();
}

}  // namespace dc
