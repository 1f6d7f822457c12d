#pragma once

#include "draws/draw_table.h"

#include <QScrollArea>
#include <cstdint>
#include <functional>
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

// Counts the report of the newest `range_rows` draws of a table. Runs on a worker.
using IndicatorSource = std::function<std::shared_ptr<const IndicatorReport>(const DrawTable&, std::size_t)>;

// "指标检验": after every successful statistics run, each shape indicator's distribution
// over the run's range beside independent, uniform digits, the chi-square test of each,
// the test of overdue digits over the whole table, the chart of the sums, a plain-language
// note and the CSV export of the three tables. The report is counted on a worker, so the
// tab fills a moment after the run; a run overtaken by a newer one is never shown. The tab
// scrolls on its own, and so does each table in it.
class IndicatorTab : public QScrollArea {
    Q_OBJECT

public:
    // An empty `source` counts with compute_indicator_report.
    IndicatorTab(Session& session, Dialogs& dialogs, IndicatorSource source = {}, QWidget* parent = nullptr);
    ~IndicatorTab() override;

    // "导出指标CSV": the three tables as one CSV file where the user picks.
    void export_indicator_csv();

    // The report on show; empty until the first one is in.
    const IndicatorReport* report() const { return shown.get(); }
    // Whether a worker is still counting the report of some run, the newest or an older one.
    bool counting() const { return workers_out > 0; }

private:
    void count_current_run();
    void show_page(const IndicatorPage& page);

    Session& session;
    Dialogs& dialogs;
    IndicatorSource source;
    std::shared_ptr<const IndicatorReport> shown;
    // Counts the runs handed to workers; only the newest one's report is shown.
    std::uint64_t generation = 0;
    int workers_out = 0;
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
