#pragma once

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
class TrendTableModel;
struct OmissionView;

// "遗漏走势": after every successful statistics run, the omission table of the run's range
// and the trend chart of its draws (oldest at the top, opened at the newest), with the
// CSV export of both. Each table scrolls on its own, so the tab never makes the result tabs
// taller.
class OmissionTab : public QWidget {
    Q_OBJECT

public:
    OmissionTab(Session& session, Dialogs& dialogs, QWidget* parent = nullptr);
    ~OmissionTab() override;

    // "导出遗漏CSV": both tables as one CSV file where the user picks.
    void export_omission_csv();

    const OmissionView* view() const { return shown.get(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void show_current_run();
    void scroll_to_newest();

    Session& session;
    Dialogs& dialogs;
    std::shared_ptr<const OmissionView> shown;
    QLabel* heading_label = nullptr;
    OmissionTableModel* omission_model = nullptr;
    TrendTableModel* trend_model = nullptr;
    QTableView* omission_table = nullptr;
    QTableView* trend_table = nullptr;
    QPushButton* export_button = nullptr;
    QSplitter* tables = nullptr;
    // A trend just filled shows its newest draw until the user scrolls it.
    bool newest_pending = false;
};

}  // namespace dc
