#pragma once

#include "app/session.h"
#include "draws/lottery_kind.h"
#include "export/export_format.h"
#include "stats/statistics_report.h"
#include "stats/statistics_run.h"

#include <QGroupBox>
#include <QObject>
#include <QString>
#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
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

// "统计设置": the kind, the periods, the report options, the code mode, and the commands
// "开始统计", "导出结果", "号码推荐" and "历史记录".
class StatisticsPanel : public QGroupBox {
    Q_OBJECT

public:
    // `results` is read by the TXT export only: it writes the result area as it stands.
    StatisticsPanel(Session& session, Dialogs& dialogs, const ResultTabs& results, QWidget* parent = nullptr);

    StatisticsExports& exports() const { return *statistics_exports; }

    // "开始统计": runs the statistics on the selected kind's table and hands the run to the
    // session, which saves it to the history and has its report (and its charts when
    // "显示统计表格" is on) shown.
    void calculate_results();
    // "号码推荐": the ticket list of the current run in a window of its own.
    void show_recommendations();
    // "历史记录": the history as loaded at start in a window of its own.
    void show_history();

private:
    QWidget* create_kind_row();
    QWidget* create_period_row();
    QWidget* create_option_row();
    QWidget* create_code_mode_row();
    QWidget* create_command_row(const ResultTabs& results);

    StatisticsRequest read_request() const;
    ReportOptions read_report_options() const;
    void follow_enabling(Command command, bool enabled);

    Session& session;
    Dialogs& dialogs;
    StatisticsExports* statistics_exports = nullptr;

    QButtonGroup* kind_buttons = nullptr;
    std::array<QCheckBox*, standard_periods.size()> period_checks{};  // one per standard period, in order
    QCheckBox* custom_period_check = nullptr;
    QLineEdit* custom_period_entry = nullptr;
    QCheckBox* show_details_check = nullptr;
    QCheckBox* show_cold_check = nullptr;
    QCheckBox* show_table_check = nullptr;
    QCheckBox* show_trend_check = nullptr;
    QCheckBox* four_codes_check = nullptr;
    QPushButton* statistics_button = nullptr;
    QPushButton* export_button = nullptr;
    QPushButton* recommend_button = nullptr;
    QPushButton* history_button = nullptr;
};

}  // namespace dc
