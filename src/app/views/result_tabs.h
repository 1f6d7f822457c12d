#pragma once

#include "stats/statistics_run.h"

#include <QGroupBox>
#include <QString>
#include <cstdint>
#include <functional>

class QPlainTextEdit;
class QTabWidget;

namespace dc {

class ChartsTab;
class ReportInserter;
class StatisticsState;

// "统计结果": the tabs under the settings. Its first tab is the result area, the
// editable text every report goes into; the second holds the charts. Further views plug
// in with add_tab. A statistics run empties the area and then puts its report in (and
// redraws the charts when asked), as the statistics state announces them; a back-test's
// report is handed in by its command and goes in slices.
class ResultTabs : public QGroupBox {
    Q_OBJECT

public:
    explicit ResultTabs(const StatisticsState& statistics, QWidget* parent = nullptr);

    QPlainTextEdit* report_area() const { return result_area; }

    void add_tab(QWidget* tab, const QString& title);

    // The result area's whole text, as the user sees and may have edited it. A report
    // still being filled in is finished first.
    QString report_text() const;

    void show_first_tab();
    // Fills the result area with a long report in slices, so the window stays usable.
    // `finished` runs once the last slice is in, or once a newer report replaced this one.
    void insert_report(QString text, std::function<void()> finished);

private:
    // Replaces the result area's whole text, ending any report still being filled in.
    void show_report(const QString& text);
    void show_statistics_report(const StatisticsRun& run, const QString& report, bool with_charts);

    QTabWidget* tabs = nullptr;
    QPlainTextEdit* result_area = nullptr;
    ChartsTab* charts_tab = nullptr;
    ReportInserter* inserter = nullptr;
    // Counts replacements of the result area, so a report still being filled in piece by
    // piece can tell that it has been replaced.
    std::uint64_t generation = 0;
};

}  // namespace dc
