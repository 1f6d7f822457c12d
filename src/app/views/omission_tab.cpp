/*
 * Shows two read-only tables side by side, with an export button below, and refills them when the
 * session announces a changed statistics run. The signal leads to show_current_run, which computes
 * one OmissionView, keeps it in `shown` and hands the same object to both models; the CSV export
 * reads it too, so screen and file agree. The flag newest_pending links the fill, showEvent and
 * the scroll bar handlers: a fill sets it, and a scroll bar action clears it.
 */
#include "app/views/omission_tab.h"

#include "app/dialogs/dialogs.h"
#include "app/session.h"
#include "app/support/app_fonts.h"
#include "app/support/widget_helpers.h"
#include "app/views/csv_export_flow.h"
#include "app/views/omission_models.h"
#include "export/omission_csv_export.h"
#include "stats/omission_table.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace dc {

namespace {

constexpr int tab_margin = 6;
constexpr int trend_column_width = 34;

// setModel leaves ownership of the model with the caller, and the new table has no parent until
// the caller puts it into a splitter or layout.
QTableView* make_table(QAbstractItemModel* model, const QString& name, const QString& accessible_name) {
    auto* table = new QTableView;
    table->setObjectName(name);
    table->setAccessibleName(accessible_name);
    table->setModel(model);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    // Rows of one height: the view then lays out a thousand rows without measuring them.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    // The wheel over a table goes through its rows before it moves the page.
    table->setProperty(scrolls_before_page, true);
    return table;
}

}  // namespace

OmissionTab::OmissionTab(Session& session, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), session(session), dialogs(dialogs) {
    setObjectName(QStringLiteral("omission_tab"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(tab_margin, tab_margin, tab_margin, tab_margin);

    heading_label = new QLabel(QStringLiteral("完成统计后，这里显示统计范围内各位号码的遗漏与走势"));
    heading_label->setObjectName(QStringLiteral("omission_heading"));
    heading_label->setFont(yahei_font(10, true));
    column->addWidget(heading_label);

    // Both models are children of the tab because the views do not own them.
    omission_model = new OmissionTableModel(this);
    trend_model = new TrendTableModel(this);
    omission_table = make_table(omission_model, QStringLiteral("omission_table"), QStringLiteral("遗漏统计"));
    trend_table = make_table(trend_model, QStringLiteral("trend_table"), QStringLiteral("号码走势"));
    // Fixed sections cannot be dragged, but setColumnWidth still works on them; show_current_run
    // uses that to set the first two columns apart from the default width.
    trend_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    trend_table->horizontalHeader()->setDefaultSectionSize(trend_column_width);
    tables = new QSplitter(Qt::Horizontal);
    tables->addWidget(omission_table);
    tables->addWidget(trend_table);
    // Index 1 is the trend table. It alone has a stretch factor, so it takes the extra width when
    // the tab grows.
    tables->setStretchFactor(1, 1);
    column->addWidget(tables, 1);

    export_button = make_button(QStringLiteral("导出遗漏CSV"), QStringLiteral("export_omission_button"));
    // Stays off until show_current_run has produced a view to export.
    export_button->setEnabled(false);
    connect(export_button, &QPushButton::clicked, this, &OmissionTab::export_omission_csv);
    column->addWidget(make_row({export_button}, true));

    connect(&session, &Session::statistics_run_changed, this, &OmissionTab::show_current_run);
    // The view's height settles only after layout passes; until the user scrolls, the
    // trend keeps its newest draw in view through them.
    QScrollBar* rows = trend_table->verticalScrollBar();
    // If a layout pass moves the maximum from 980 to 985, the value follows to 985. setValue does
    // not emit actionTriggered, so following the range leaves newest_pending set.
    connect(rows, &QScrollBar::rangeChanged, this, [this, rows](int, int maximum) {
        if (newest_pending)
            rows->setValue(maximum);
    });
    connect(rows, &QScrollBar::actionTriggered, this, [this] { newest_pending = false; });
}

OmissionTab::~OmissionTab() = default;

void OmissionTab::show_current_run() {
    const auto run = session.current_run();
    const DrawTablePtr table = session.current_run_table();
    // Without a run or its table, the previous view stays on screen and can still be exported.
    if (!run || !table)
        return;
    shown = std::make_shared<const OmissionView>(compute_omission(*table, omission_range(*run)));
    heading_label->setText(omission_heading(*shown));
    omission_model->show_view(shown);
    trend_model->show_view(shown);
    omission_table->resizeColumnsToContents();
    trend_table->setColumnWidth(0, trend_table->fontMetrics().horizontalAdvance(QStringLiteral("20269999")) + 12);
    trend_table->setColumnWidth(1, trend_table->fontMetrics().horizontalAdvance(QStringLiteral("开奖号码")) + 12);
    // The omission table at its full width; the trend takes the rest.
    const int omission_width = omission_table->horizontalHeader()->length() + 2 * omission_table->frameWidth() +
                               omission_table->verticalScrollBar()->sizeHint().width();
    // With a splitter 1000 pixels wide and an omission table of 400, the trend gets 600. In a
    // splitter only 300 wide the difference would be negative; the floor of 1 applies, since a
    // size of 0 would hide the trend.
    tables->setSizes({omission_width, std::max(1, tables->width() - omission_width)});
    // Set even when the tab is hidden: showEvent then does the scrolling once the tab comes to the
    // front.
    newest_pending = true;
    if (isVisible())
        scroll_to_newest();
    export_button->setEnabled(true);
}

// Runs on every return to the tab. Once a scroll bar action has cleared newest_pending, the rows
// stay where the user left them.
void OmissionTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (newest_pending)
        scroll_to_newest();
}

void OmissionTab::scroll_to_newest() {
    // Trend charts are read from the newest draw upward.
    trend_table->scrollToBottom();
}

void OmissionTab::export_omission_csv() {
    // The local copy keeps this view alive, and the same for both callbacks, even if `shown` is
    // replaced before the export ends. The callbacks capture it by reference, so they are valid
    // only until this method returns.
    const std::shared_ptr<const OmissionView> view = shown;
    if (!view)
        return;
    export_csv_with_picker(
        dialogs, window(), QStringLiteral("导出遗漏CSV"),
        [&] { return suggested_omission_export_path(*view, session.data_dir()); },
        [&](const QString& chosen) { return export_omission(*view, chosen); });
}

}  // namespace dc
