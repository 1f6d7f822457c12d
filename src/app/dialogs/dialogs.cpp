/*
 * Puts the `Dialogs` calls onto Qt's static message boxes and file pickers, which block the caller
 * until answered while events are still handled, so queued results can arrive behind an open box.
 * The two free functions send a `UserMessage` to the box of its kind and work with any `Dialogs`.
 */
#include "app/dialogs/dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace dc {

void QtDialogs::info(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::information(parent, title, text);
}

void QtDialogs::warning(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::warning(parent, title, text);
}

void QtDialogs::error(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::critical(parent, title, text);
}

bool QtDialogs::ask(QWidget* parent, const QString& title, const QString& text) {
    // No is the default button, so a stray Enter declines; closing the box gives No as well, and
    // only Yes returns true.
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

QString QtDialogs::choose_directory(QWidget* parent, const QString& title, const QString& start_directory) {
    return QFileDialog::getExistingDirectory(parent, title, start_directory);
}

QString QtDialogs::choose_save_file(QWidget* parent, const QString& title, const QString& suggested_path,
                                    const QString& filter) {
    // Qt's save picker asks by itself before it accepts the name of an existing file.
    return QFileDialog::getSaveFileName(parent, title, suggested_path, filter);
}

QString QtDialogs::choose_open_file(QWidget* parent, const QString& title, const QString& start_directory,
                                    const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, start_directory, filter);
}

void show_message(Dialogs& dialogs, QWidget* parent, const UserMessage& message) {
    switch (message.kind) {
    case UserMessage::Kind::Info: dialogs.info(parent, message.title, message.text); break;
    case UserMessage::Kind::Warning: dialogs.warning(parent, message.title, message.text); break;
    case UserMessage::Kind::Error: dialogs.error(parent, message.title, message.text); break;
    }
}

// Boxes open in list order, the next one when the call for the last returns; an empty list shows
// nothing.
void show_messages(Dialogs& dialogs, QWidget* parent, const UserMessages& messages) {
    for (const UserMessage& message : messages)
        show_message(dialogs, parent, message);
}

}  // namespace dc
