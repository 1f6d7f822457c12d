#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace dc {

class Dialogs;
class Session;
class TicketConditionsPanel;

// "保存条件" under a name typed beside it, and "载入条件" of a name picked from the saved
// ones, through the ticket filters file of the data directory. Loading a filter of another
// kind picks that kind in "数据类型" first. A file that cannot be read shows one box naming
// it, for each save or load asked, and is never written over.
class TicketFiltersBar : public QWidget {
    Q_OBJECT

public:
    TicketFiltersBar(Session& session, Dialogs& dialogs, TicketConditionsPanel& conditions, QWidget* parent = nullptr);

    void save_filter();
    void load_filter();

private:
    QString file_path() const;
    // Fills the list of saved names from the file; its reason when it cannot be read.
    std::optional<QString> show_saved_names(const QString& current);

    Session& session;
    Dialogs& dialogs;
    TicketConditionsPanel& conditions;
    QLineEdit* name_entry = nullptr;
    QPushButton* save_button = nullptr;
    QComboBox* saved_combo = nullptr;
    QPushButton* load_button = nullptr;
};

}  // namespace dc
