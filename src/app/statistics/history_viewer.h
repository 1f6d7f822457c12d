#pragma once

#include "history/history_record.h"

#include <QDialog>
#include <vector>

namespace dc {

class Dialogs;

// The history as it was loaded at start-up: the newest 50 runs in a table, and an
// export of all of them as text.
class HistoryViewer : public QDialog {
    Q_OBJECT

public:
    HistoryViewer(std::vector<HistoryRecord> records, Dialogs& dialogs, QWidget* parent);

    // "导出历史": writes every record, newest first, to a file the user picks.
    void export_history();

private:
    std::vector<HistoryRecord> records;
    Dialogs& dialogs;
};

}  // namespace dc
