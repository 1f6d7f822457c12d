#pragma once

#include "app/session.h"
#include "export/export_format.h"

#include <QObject>
#include <functional>

class QMenu;
class QPoint;
class QPushButton;

namespace dc {

class Dialogs;
class ResultTabs;
struct ExportOutcome;
struct ExportSource;

// The exports of the current statistics run: "导出结果" opens the format dialog, and its
// right-click menu offers the quick export and one format at a time.
class StatisticsExports : public QObject {
    Q_OBJECT

public:
    StatisticsExports(Session& session, Dialogs& dialogs, const ResultTabs& results, QPushButton* export_button,
                      QObject* parent);

    // "快速导出（自动命名）": the result area as a TXT file in the exports directory.
    void quick_export();
    // One format into the exports directory.
    void export_with_format(ExportFormat format);
    // "多格式导出": the format dialog, then a directory picker, then every ticked format.
    void export_results();
    // Opens the menu at a screen position, only while "导出结果" is enabled.
    void open_export_menu(const QPoint& global_position);

private:
    void create_export_menu();
    void export_formats(const ExportFormats& formats);
    using ExportCommand = std::function<ExportOutcome(const ExportSource&)>;
    // Refuses at once without a run, else runs the command on a worker over the run and the
    // result area as they are now; a failure to make the exports directory becomes a box.
    void run_export_command(const ExportCommand& command);

    Session& session;
    Dialogs& dialogs;
    const ResultTabs& results;
    QPushButton* export_button = nullptr;
    QMenu* export_menu = nullptr;
};

}  // namespace dc
