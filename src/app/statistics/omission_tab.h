#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;
class QSplitter;
class QTableView;

namespace dc {

class Dialogs;
class OmissionTableModel;
class Session;
class TrendChartView;
class TrendChartWindow;
class TrendTableModel;
struct OmissionView;

// "遗漏走势": after every successful statistics run, the omission table of the run's range
// and the trend chart of its draws (oldest at the top, opened at the newest), with the
// CSV export of both and the trend in a window of its own. Each table scrolls on its own,
// so the tab never makes the result tabs taller.
class OmissionTab : public QWidget {
    Q_OBJECT

public:
    OmissionTab(Session& session, Dialogs& dialogs, QWidget* parent = nullptr);
    ~OmissionTab() override;

    // "导出遗漏CSV": both tables as one CSV file where the user picks.
    void export_omission_csv();
    // "放大查看": the trend chart in its window, opened or brought to the front.
    void show_zoomed_trend();

    const OmissionView* view() const { return shown.get(); }
    // The window of "放大查看" while it is open.
    TrendChartWindow* zoomed_trend() const;

private:
    void show_current_run();

    Session& session;
    Dialogs& dialogs;
    std::shared_ptr<const OmissionView> shown;
    QLabel* heading_label = nullptr;
    OmissionTableModel* omission_model = nullptr;
    TrendTableModel* trend_model = nullptr;
    QTableView* omission_table = nullptr;
    TrendChartView* trend_table = nullptr;
    QPushButton* export_button = nullptr;
    QPushButton* zoom_button = nullptr;
    QSplitter* tables = nullptr;
    QPointer<TrendChartWindow> zoom_window;
};

}  // namespace dc
