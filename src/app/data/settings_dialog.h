#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;

namespace dc {

class Dialogs;

// "设置": the draw server's address, written into the settings file through the same
// code as `digit_compass_cli config`. The two notice lines under the title stay in the
// file only.
class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    SettingsDialog(const QString& address, QString settings_file, Dialogs& dialogs, QWidget* parent);

    QString address() const;
    void set_address(const QString& address);
    // The reason shown under the entry, empty while there is none.
    QString problem() const;

    // "确定": a refused address keeps the dialog open with the reason in red under the
    // entry, and a file that cannot be written keeps it open behind an error box; a saved
    // address is announced and the dialog closes.
    void save();

Q_SIGNALS:
    void address_saved(const QString& address);

private:
    void show_problem(const QString& text);
    void grow_with_text();

    QString settings_file;
    Dialogs& dialogs;
    QLineEdit* address_entry = nullptr;
    QLabel* problem_label = nullptr;
};

}  // namespace dc
