#pragma once

#include "app/session.h"
#include "draws/lottery_kind.h"
#include "stats/statistics_report.h"
#include "stats/statistics_run.h"

#include <QGroupBox>
#include <QObject>
#include <QString>
#include <array>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace dc {

class Dialogs;
class ResultTabs;
class StatisticsExports;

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
