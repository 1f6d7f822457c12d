/*
 * Wraps a chart view of its own around the caller's model in a separate window, and renames the
 * window each time that model is reset. The constructor has to create the view before it first
 * calls name_range(), which reaches the model through the view.
 */
#include "app/statistics/trend_chart_window.h"

#include "app/statistics/omission_models.h"
#include "app/statistics/trend_chart_view.h"
#include "stats/omission_table.h"

#include <QScreen>
#include <QVBoxLayout>

namespace dc {

namespace {

constexpr int window_margin = 6;
constexpr QSize initial_size(1200, 800);

}  // namespace

TrendChartWindow::TrendChartWindow(TrendTableModel* model, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("trend_chart_window"));
    setAttribute(Qt::WA_DeleteOnClose);
    view = new TrendChartView(model);
    view->setObjectName(QStringLiteral("zoomed_trend_table"));
    view->setAccessibleName(QStringLiteral("号码走势"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(window_margin, window_margin, window_margin, window_margin);
    // The view is made without a parent; adding it to this window's layout makes the window its
    // owner.
    layout->addWidget(view);
    const QScreen* shown_on = screen();
    // Each dimension is limited by itself: with 1366 by 728 available, the window opens at 1200 by
    // 728.
    resize(shown_on ? initial_size.boundedTo(shown_on->availableGeometry().size()) : initial_size);
    connect(model, &QAbstractItemModel::modelReset, this, &TrendChartWindow::name_range);
    name_range();
}

void TrendChartWindow::name_range() {
    const OmissionView* shown = view->trend_model()->view();
    const QString title = QStringLiteral("号码走势");
    setWindowTitle(shown ? title + QStringLiteral(" \u2014 ") + omission_heading(*shown) : title);
    setAccessibleName(windowTitle());
}

}  // namespace dc
