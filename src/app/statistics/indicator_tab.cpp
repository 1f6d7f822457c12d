/*
 * Shows the indicator report of a statistics run as three tables and a chart, and exports it as
 * CSV. The tab is driven by views_changed of the statistics state: show_current_report fetches the
 * report, make_page turns it into text rows and sums, and show_page fills the models, fits the
 * tables and keeps the report in `shown`. The export reads `shown` and not the state, so the file
 * matches what is on screen. Until the first report the tab has a hint as its heading and a
 * disabled export button.
 */
#include "app/statistics/indicator_tab.h"

#include "app/dialogs/dialogs.h"
#include "app/session.h"
#include "app/statistics/statistics_state.h"
#include "app/statistics/sum_chart.h"
#include "app/support/app_fonts.h"
#include "app/support/widget_helpers.h"
#include "app/views/csv_export_flow.h"
#include "app/views/text_rows_model.h"
#include "export/indicator_csv_export.h"
#include "stats/indicators/indicator_tables.h"
#include "stats/indicators/sum_distribution.h"
#include "stats/omission.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace dc {

// Everything the tab shows of one run's report.
struct IndicatorPage {
    std::shared_ptr<const IndicatorReport> report;
    QString heading;
    QList<QStringList> value_rows;
    QList<QStringList> test_rows;
    QList<QStringList> overdue_rows;
    std::vector<ValueCount> sums;
};

namespace {

constexpr int tab_margin = 8;
constexpr int row_gap = 6;
// "指标分布" holds up to about 150 rows; this many are in view and the rest scroll.
constexpr int value_rows_in_view = 12;
// A few pixels beyond the columns, so the last header never touches the scroll bar.
constexpr int fit_slack = 4;

// Needs a report that is not null, since it is dereferenced at once; show_current_report checks
// this before calling.
IndicatorPage make_page(std::shared_ptr<const IndicatorReport> report) {
    IndicatorPage page;
    page.heading = indicator_heading(*report);
    const int digit_count = position_count(report->kind);
    for (const ValueCount& value : report->values)
        page.value_rows.append(value_table_cells(value, report->draws, digit_count));
    for (const DistributionTest& test : report->tests)
        page.test_rows.append(distribution_test_cells(test));
    for (const OverdueBucket& bucket : report->overdue.buckets)
        page.overdue_rows.append(overdue_table_cells(bucket));
    page.sums = sum_distribution(*report);
    // Moved last, because the steps above still read through `report`. The page then shares
    // ownership, which show_page passes on to `shown`.
    page.report = std::move(report);
    return page;
}

QTableView* make_table(TextRowsModel* model, const QString& name, const QString& accessible_name) {
    QTableView* table = make_tab_table(model, name, accessible_name);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    return table;
}

// As wide as its columns (no wider than the tab) and `rows` rows tall, a scroll bar
// beside them when the table holds more.
void fit_table(QTableView* table, int rows) {
    const int frame = 2 * table->frameWidth();
    // Only a table with more rows than are in view needs width for a scroll bar: 150 rows with 12
    // in view reserve it, 5 rows with 5 in view do not.
    const bool scrolls = rows < table->model()->rowCount();
    const int scroll_bar = scrolls ? table->verticalScrollBar()->sizeHint().width() : 0;
    // Uses the current column widths, so the columns must be resized to their contents before this
    // is called. It is a maximum only: in a narrower tab the table can still shrink.
    table->setMaximumWidth(table->horizontalHeader()->length() + frame + scroll_bar + fit_slack);
    // With a header of 25, rows of 30 and a frame of 1 on each side, 12 rows give 25 + 360 + 2 =
    // 387 pixels.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                          rows * table->verticalHeader()->defaultSectionSize() + frame);
}

QLabel* make_label(const QString& text, const QString& name, const QFont& font) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setFont(font);
    return label;
}

}  // namespace

IndicatorTab::IndicatorTab(Session& session, Dialogs& dialogs, QWidget* parent)
    : QScrollArea(parent), session(session), dialogs(dialogs) {
    setObjectName(QStringLiteral("indicator_tab"));
    QVBoxLayout* column = make_scrolling_tab(this, tab_margin, row_gap);

    heading_label = make_label(QStringLiteral("完成统计后，这里显示统计范围内各项指标与随机的比较"),
                               QStringLiteral("indicator_heading"), yahei_font(10, true));
    column->addWidget(heading_label);

    value_model = new TextRowsModel(this);
    test_model = new TextRowsModel(this);
    overdue_model = new TextRowsModel(this);
    value_table = make_table(value_model, QStringLiteral("value_table"), QStringLiteral("指标分布"));
    // Holds the place of 12 rows while the table is empty. The first fit_table call replaces this
    // minimum with a fixed height, which may be smaller.
    value_table->setMinimumHeight(value_table->horizontalHeader()->sizeHint().height() +
                                  value_rows_in_view * value_table->verticalHeader()->defaultSectionSize());
    test_table = make_table(test_model, QStringLiteral("distribution_test_table"), QStringLiteral("分布检验"));
    overdue_table = make_table(overdue_model, QStringLiteral("overdue_table"), QStringLiteral("遗漏回补检验"));
    column->addWidget(value_table);
    column->addWidget(test_table);
    column->addWidget(overdue_table);

    sum_chart = new SumChart;
    // The only item here given a stretch factor, so the chart takes up the height left over by the
    // tables.
    column->addWidget(sum_chart, 1);

    auto* note = make_label(indicator_note(), QStringLiteral("indicator_note"), yahei_font(8));
    note->setWordWrap(true);
    column->addWidget(note);

    export_button = make_button(QStringLiteral("导出指标CSV"), QStringLiteral("export_indicator_button"));
    export_button->setEnabled(false);
    connect(export_button, &QPushButton::clicked, this, &IndicatorTab::export_indicator_csv);
    column->addWidget(make_row({export_button}, true));

    connect(&session.statistics(), &StatisticsState::views_changed, this, &IndicatorTab::show_current_report);
}

IndicatorTab::~IndicatorTab() = default;

// When the current views hold no indicator report, nothing changes: the previous page stays on
// show and can still be exported.
void IndicatorTab::show_current_report() {
    if (auto report = session.statistics().current_views().indicators)
        show_page(make_page(std::move(report)));
}

void IndicatorTab::show_page(const IndicatorPage& page) {
    // Replaces the tab's share of the previous report; an export that has taken its own share
    // keeps that report alive.
    shown = page.report;
    heading_label->setText(page.heading);
    value_model->show_rows(value_table_header(), page.value_rows);
    test_model->show_rows(distribution_test_header(), page.test_rows);
    overdue_model->show_rows(overdue_table_header(), page.overdue_rows);
    // Has to come before the fit_table calls, which add up the column widths set here.
    for (QTableView* table : {value_table, test_table, overdue_table})
        table->resizeColumnsToContents();
    // Only this table is capped: 150 rows are cut to 12 in view, while 5 rows give a height of 5.
    // The other two get the height of all their rows and leave scrolling to the tab.
    fit_table(value_table, std::min(value_model->rowCount(), value_rows_in_view));
    fit_table(test_table, test_model->rowCount());
    fit_table(overdue_table, overdue_model->rowCount());
    sum_chart->show_sums(page.sums);
    // Never disabled again, since from here on `shown` holds a report.
    export_button->setEnabled(true);
}

void IndicatorTab::export_indicator_csv() {
    // The report on show when the button was pressed, whatever is counted meanwhile.
    const std::shared_ptr<const IndicatorReport> report = shown;
    // Reached without a report only when this is called directly before the first page, as the
    // button is still disabled then.
    if (!report)
        return;
    // Both lambdas use the local `report`, so the suggested name and the contents belong to the
    // same run. They capture it by reference, so they must be called before this method returns
    // and not be kept for later.
    export_csv_with_picker(
        dialogs, window(), QStringLiteral("导出指标CSV"),
        [&] { return suggested_indicator_export_path(*report, session.data_dir()); },
        [&](const QString& chosen) { return export_indicators(*report, chosen); });
}

}  // namespace dc
