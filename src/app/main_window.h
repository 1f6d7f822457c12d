#pragma once

#include "app/app_settings.h"
#include "draws/draw_download.h"
#include "draws/draw_slots.h"
#include "draws/lottery_kind.h"
#include "export/export_commands.h"
#include "stats/statistics_run.h"
#include "history/history_record.h"
#include "stats/digit_stat.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPoint;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QVBoxLayout;

namespace dc {

class Dialogs;
class PageWheelScroller;
class ReportInserter;
struct ValidationRun;

// The colours of the status line.
enum class StatusColour { Gray, Blue, Green, Red };

// The one main window: it owns the draw-table slots and every control, and wires each
// control to its operation. The operations themselves live in the core; what stays here
// is reading controls, calling the core and showing the outcome.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    MainWindow(AppSettings settings, QString data_dir, Dialogs& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The slots are shared with download workers, which may outlive the window.
    std::shared_ptr<DrawSlots> draw_slots() const { return data_slots; }
    const AppSettings& settings() const { return app_settings; }
    const QString& data_dir() const { return data_directory; }
    const QString& history_file_path() const { return history_file; }

    // How long a download may wait; tests shorten it.
    void set_fetch_limits(const FetchLimits& limits) { fetch_limits = limits; }

    // The kind chosen with the radio buttons.
    LotteryKind selected_kind() const;

    // Enables "开始统计" and "开始历史验证" exactly when the selected kind has data.
    void check_data_available();

    void set_status(const QString& text, StatusColour colour);

    // Downloads: one worker per call, reporting through the status line and boxes.
    void update_data(LotteryKind kind);
    void update_all_data();

    // Operations behind the buttons and the export menu.
    void calculate_results();
    void show_recommendations();
    void show_history();
    void start_historical_validation();
    void export_validation_results();
    void export_results();
    void quick_export();
    void export_with_format(const QString& format);

    // Opens the export menu at a screen position, only while "导出结果" is enabled.
    void open_export_menu(const QPoint& global_position);

    // The current statistics run: absent until the first successful one, then replaced
    // whole by each later one.
    const StatisticsRun* current_run() const { return current_stats_data.get(); }
    // The history as loaded at start; later saves go to the file only.
    const std::vector<HistoryRecord>& loaded_history() const { return history_records; }
    // The current back-test: absent until the first successful one.
    const ValidationRun* current_validation() const { return current_validation_data.get(); }

private:
    void create_widgets();
    QWidget* create_title_area();
    QScrollArea* create_page();
    QGroupBox* create_update_group();
    QGroupBox* create_settings_group();
    QWidget* create_kind_row();
    QWidget* create_period_row();
    QWidget* create_option_row();
    QWidget* create_code_mode_row();
    QWidget* create_command_row();
    QGroupBox* create_validation_group();
    QGroupBox* create_result_group();
    void create_export_menu();
    QWidget* create_ad_scroll_area();
    void load_history();
    void save_to_history();
    StatisticsRequest read_statistics_request() const;
    void show_statistics_run(const StatisticsRun& run);
    // Replaces the result area's whole text, ending any report still being filled in.
    void show_result_text(const QString& text);
    // Runs an export command; a failure to make the exports directory becomes a box.
    void run_export_command(const std::function<ExportOutcome()>& command);
    void do_export(const QStringList& formats);

    // The body of one download worker. It holds no reference to the window's memory:
    // every step that touches the window is posted to the GUI thread and skipped there
    // when the window is gone.
    static void update_thread(QPointer<MainWindow> window, std::shared_ptr<DrawSlots> slots,
                              DownloadSettings settings, LotteryKind kind);

    // The body of one back-test worker, on the same terms: it reads only `table`, taken
    // at the click, and posts every step that touches the window.
    static void validation_thread(QPointer<MainWindow> window, DrawTablePtr table, LotteryKind data_type,
                                  std::int64_t validation_periods, bool validate_cold);
    void show_validation_outcome(std::shared_ptr<const ValidationRun> run, QString report_text);
    void finish_validation_display(std::int64_t validation_periods);

    AppSettings app_settings;
    QString data_directory;
    QString history_file;
    Dialogs& dialogs;
    std::shared_ptr<DrawSlots> data_slots = std::make_shared<DrawSlots>();
    FetchLimits fetch_limits;

    QScrollArea* main_canvas = nullptr;
    QWidget* scrollable_frame = nullptr;
    PageWheelScroller* page_wheel = nullptr;

    QPushButton* update_3d_btn = nullptr;
    QPushButton* update_p3_btn = nullptr;
    QPushButton* update_p5_btn = nullptr;
    QPushButton* update_all_btn = nullptr;
    QLabel* status_label = nullptr;

    QButtonGroup* data_type_var = nullptr;
    QCheckBox* period_30_var = nullptr;
    QCheckBox* period_100_var = nullptr;
    QCheckBox* period_300_var = nullptr;
    QCheckBox* period_1000_var = nullptr;
    QCheckBox* custom_period_var = nullptr;
    QLineEdit* custom_period_entry = nullptr;
    QCheckBox* show_details_var = nullptr;
    QCheckBox* show_cold_var = nullptr;
    QCheckBox* show_table_var = nullptr;
    QCheckBox* show_trend_var = nullptr;
    QCheckBox* use_4_codes_var = nullptr;
    QPushButton* calc_btn = nullptr;
    QPushButton* export_btn = nullptr;
    QPushButton* recommend_btn = nullptr;
    QPushButton* history_btn = nullptr;
    QMenu* export_menu = nullptr;

    QLineEdit* validation_period_entry = nullptr;
    QCheckBox* validate_cold_codes_var = nullptr;
    QPushButton* validation_btn = nullptr;
    QPushButton* export_validation_btn = nullptr;

    QTabWidget* result_notebook = nullptr;
    QPlainTextEdit* result_text = nullptr;
    QWidget* chart_frame = nullptr;

    QWidget* ad_canvas = nullptr;

    std::shared_ptr<const StatisticsRun> current_stats_data;
    std::vector<HistoryRecord> history_records;
    // Counts replacements of the result area, so a report still being filled in piece by
    // piece can tell that it has been replaced.
    std::uint64_t result_generation = 0;
    // Held by shared pointer so an export waiting in its file picker keeps the run it
    // named, even when a back-test finishing meanwhile makes another one current.
    std::shared_ptr<const ValidationRun> current_validation_data;
    ReportInserter* result_inserter = nullptr;  // made at the first back-test
};

}  // namespace dc
