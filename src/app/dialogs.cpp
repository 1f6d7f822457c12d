/*
 * Forwards each request to Qt's static message box and file dialog functions. These block until
 * the user answers, so a caller can use the result on the next line.
 */
#include "app/dialogs.h"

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

QString QtDialogs::choose_directory(QWidget* parent, const QString& title, const QString& start_directory) {
    return QFileDialog::getExistingDirectory(parent, title, start_directory);
}

// Only a name comes back: no file is created here, and the caller does the writing. The suggested
// path sets both the starting directory and the file name offered.
QString QtDialogs::choose_save_file(QWidget* parent, const QString& title, const QString& suggested_path,
                                    const QString& filter) {
    return QFileDialog::getSaveFileName(parent, title, suggested_path, filter);
}

}  // namespace dc
