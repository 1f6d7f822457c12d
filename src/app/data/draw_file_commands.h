#pragma once

#include "draws/kept_draws.h"
#include "draws/lottery_kind.h"

#include <QObject>
#include <QString>
#include <vector>

class QWidget;

namespace dc {

class Dialogs;
class Session;
struct TableResult;

// The commands that read draw files: "导入数据", a file the user picks read as the kind
// chosen in "数据类型", and "载入已保存数据", every kind's kept file in one step. Each
// reads on a worker; what it read arrives through the session, then one box.
class DrawFileCommands : public QObject {
    Q_OBJECT

public:
    // Boxes and pickers open over `parent`'s window.
    DrawFileCommands(Session& session, Dialogs& dialogs, QWidget* parent);

    void import_data();
    void load_kept_data();

private:
    void start_import(const QString& path, LotteryKind kind);
    void show_import_outcome(const TableResult& result);
    void show_kept_tables(const std::vector<KeptTable>& read);
    QWidget* window() const;

    Session& session;
    Dialogs& dialogs;
    QWidget* parent;
};

}  // namespace dc
