/*
 * Lays out the omission table and the trend chart side by side and refills both whenever the
 * session's statistics views change. One shared view is handed to both models and kept here for
 * the export, so the tables and the file describe the same run. Both buttons stay disabled until a
 * first view arrives. The zoomed window works on the same trend model as the chart in the tab, so
 * it needs no refill of its own.
 */
#include "app/statistics/omission_tab.h"

#include "app/dialogs/dialogs.h"
#include "app/session.h"
#include "app/statistics/omission_models.h"
#include "app/statistics/statistics_state.h"
#include "app/statistics/trend_chart_view.h"
#include "app/statistics/trend_chart_window.h"
#include "app/support/app_fonts.h"
#include "app/support/widget_helpers.h"
#include "app/views/csv_export_flow.h"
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

    // The models come first because the table and the chart are built on them; as children of the
    // tab they are deleted with it.
    omission_model = new OmissionTableModel(this);
    trend_model = new TrendTableModel(this);
    omission_table = make_tab_table(omission_model, QStringLiteral("omission_table"), QStringLiteral("遗漏统计"));
    trend_table = new TrendChartView(trend_model);
    name_tab_table(trend_table, QStringLiteral("trend_table"), QStringLiteral("号码走势"));
    tables = new QSplitter(Qt::Horizontal);
    tables->addWidget(omission_table);
    tables->addWidget(trend_table);
    // Only the trend has a stretch factor, so it takes the extra width when the tab grows.
    tables->setStretchFactor(1, 1);
    column->addWidget(tables, 1);

    export_button = make_button(QStringLiteral("导出遗漏CSV"), QStringLiteral("export_omission_button"));
    export_button->setEnabled(false);
    connect(export_button, &QPushButton::clicked, this, &OmissionTab::export_omission_csv);
    zoom_button = make_button(QStringLiteral("放大查看"), QStringLiteral("zoom_trend_button"));
    zoom_button->setEnabled(false);
    connect(zoom_button, &QPushButton::clicked, this, &OmissionTab::show_zoomed_trend);
    column->addWidget(make_row({export_button, zoom_button}, true));

    connect(&session.statistics(), &StatisticsState::views_changed, this, &OmissionTab::show_current_run);
}

// Defined here, where TrendChartWindow is a complete type; the header only forward-declares it.
OmissionTab::~OmissionTab() = default;

void OmissionTab::show_current_run() {
    shown = session.statistics().current_views().omission;
    if (!shown)
        return;
    heading_label->setText(omission_heading(*shown));
    omission_model->show_view(shown);
    trend_model->show_view(shown);
    // This must follow show_view, since the columns are fitted to the new texts and the width
    // below is measured from the fitted header.
    omission_table->resizeColumnsToContents();
    // The omission table at its full width; the trend takes the rest.
    const int omission_width = omission_table->horizontalHeader()->length() + 2 * omission_table->frameWidth() +
                               omission_table->verticalScrollBar()->sizeHint().width();
    // A size of 0 would hide the trend, hence the minimum of 1. With 1000 pixels and a table of
    // 400 the sizes are 400 and 600; with only 300 pixels they are 400 and 1, which the splitter
    // scales to fit.
    tables->setSizes({omission_width, std::max(1, tables->width() - omission_width)});
    export_button->setEnabled(true);
    zoom_button->setEnabled(true);
}

TrendChartWindow* OmissionTab::zoomed_trend() const {
    return zoom_window;
}

void OmissionTab::show_zoomed_trend() {
    // The pointer turns null by itself when the window is destroyed, so the next call builds a new
    // one; a window that still exists is reused and brought forward.
    if (!zoom_window)
        zoom_window = new TrendChartWindow(trend_model, this);
    zoom_window->show();
    zoom_window->raise();
    zoom_window->activateWindow();
}

void OmissionTab::export_omission_csv() {
    // This copy holds the view while the user picks a file, so a run that replaces `shown`
    // meanwhile does not change what is saved. The callbacks below refer to this local and must be
    // called before the method returns.
    const std::shared_ptr<const OmissionView> view = shown;
    if (!view)
        return;
    export_csv_with_picker(
        dialogs, window(), QStringLiteral("导出遗漏CSV"),
        [&] { return suggested_omission_export_path(*view, session.data_dir()); },
        [&](const QString& chosen) { return export_omission(*view, chosen); });
}

}  // namespace dc
