#pragma once

#include "stats/statistics_run.h"

#include <QGroupBox>
#include <QString>
#include <cstdint>
#include <functional>

class QPlainTextEdit;
class QTabWidget;

namespace dc {

class ReportInserter;

// "统计结果": the notebook under the settings. Its first tab is the result area, the
// editable text every report goes into; the second holds the charts. Further views plug
// in with add_tab.
class ResultNotebook : public QGroupBox {
    Q_OBJECT

public:
    explicit ResultNotebook(QWidget* parent = nullptr);

    QPlainTextEdit* report_area() const { return result_area; }

    void add_tab(QWidget* tab, const QString& title);
    void show_first_tab();

    // Replaces the result area's whole text, ending any report still being filled in.
    void show_report(const QString& text);
    // Fills the result area with a long report in slices, so the window stays usable.
    // `finished` runs once the last slice is in, or once a newer report replaced this one.
    void insert_report(QString text, std::function<void()> finished);
    // The result area's whole text, as the user sees and may have edited it. A report
    // still being filled in is finished first.
    QString report_text() const;

    // Redraws the charts tab for `run`.
    void show_charts(const StatisticsRun& run);

private:
    QTabWidget* result_tabs = nullptr;
    QPlainTextEdit* result_area = nullptr;
    QWidget* charts_tab_page = nullptr;
    ReportInserter* inserter = nullptr;
    // Counts replacements of the result area, so a report still being filled in piece by
    // piece can tell that it has been replaced.
    std::uint64_t generation = 0;
};

}  // namespace dc
