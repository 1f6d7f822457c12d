#pragma once

#include "draws/draw_table.h"

#include <QScrollArea>
#include <memory>

class QLabel;
class QPushButton;
class QTableView;

namespace dc {

class Dialogs;
class Session;
class SumChart;
class TextRowsModel;
struct IndicatorPage;
struct IndicatorReport;

// "指标检验": after every successful statistics run, each shape indicator's distribution
// over the run's range beside independent, uniform digits, the chi-square test of each,
// the test of overdue digits over the whole table, the chart of the sums, a plain-language
// note and the CSV export of the three tables. The report is one of the run's views, which
// the statistics state counts on a worker, so the tab fills a moment after the run. The
// tab scrolls on its own, and so does each table in it.
class IndicatorTab : public QScrollArea {
    Q_OBJECT

public:
    IndicatorTab(Session& session, Dialogs& dialogs, QWidget* parent = nullptr);
    ~IndicatorTab() override;

    // "导出指标CSV": the three tables as one CSV file where the user picks.
    void export_indicator_csv();

    // The report on show; empty until the first one is in.
    const IndicatorReport* report() const { return shown.get(); }

private:
    void show_current_report();
    void show_page(const IndicatorPage& page);

    Session& session;
    Dialogs& dialogs;
    std::shared_ptr<const IndicatorReport> shown;
    QLabel* heading_label = nullptr;
    TextRowsModel* value_model = nullptr;
    TextRowsModel* test_model = nullptr;
    TextRowsModel* overdue_model = nullptr;
    QTableView* value_table = nullptr;
    QTableView* test_table = nullptr;
    QTableView* overdue_table = nullptr;
    SumChart* sum_chart = nullptr;
    QPushButton* export_button = nullptr;
};

}  // namespace dc
