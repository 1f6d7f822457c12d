/*
 * Shows a trend model as a table, draws a line per position over the cells, then paints the drawn
 * cells again on top; paintEvent() runs these layers in that order, for the rows being repainted.
 * A model reset runs fill_in(), which sizes the columns and sets newest_pending. While that flag
 * is set, showing the view or a change of the scroll range moves it to the bottom row; a scroll
 * action by the user clears it. changeEvent() empties the delegate's stored images when the view's
 * look changes.
 */
#include "app/statistics/trend_chart_view.h"

#include "app/statistics/omission_models.h"
#include "app/statistics/trend_cell_delegate.h"
#include "app/statistics/trend_lines.h"
#include "app/support/widget_helpers.h"
#include "stats/omission_table.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace dc {

namespace {

constexpr int digit_column_width = 34;
constexpr int text_padding = 12;
constexpr qreal line_width = 2.0;
// darker(125) divides the colour's HSV value by 1.25, so 200 becomes 160.
constexpr int line_darkness = 125;  // percent, as QColor::darker takes it

// Wide enough for the indicator's name and every value it can take.
int shape_column_width(const QFontMetrics& cells, const QFontMetrics& header, Indicator indicator, int digits) {
    int widest = header.horizontalAdvance(indicator_name(indicator));
    for (const QString& value : indicator_value_texts(indicator, digits))
        widest = std::max(widest, cells.horizontalAdvance(value));
    return widest + text_padding;
}

}  // namespace

TrendChartView::TrendChartView(TrendTableModel* model, QWidget* parent)
    : QTableView(parent), trend(model), cells(new TrendCellDelegate(this)) {
    setModel(model);
    setItemDelegate(cells);
    set_up_reading_table(this);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultSectionSize(digit_column_width);
    // After the header's own reset, which gives every column the default width.
    connect(model, &QAbstractItemModel::modelReset, this, &TrendChartView::fill_in);
    // The view's height settles only after layout passes; until the user scrolls, the
    // newest draw stays in view through them.
    QScrollBar* rows = verticalScrollBar();
    connect(rows, &QScrollBar::rangeChanged, this, [this, rows](int, int maximum) {
        if (newest_pending)
            rows->setValue(maximum);
    });
    // Sent for the user's actions on the bar but not for setValue(), so the jump to the newest
    // draw above leaves the flag set.
    connect(rows, &QScrollBar::actionTriggered, this, [this] { newest_pending = false; });
    // A model filled beforehand sent its reset before the connection above existed.
    if (model->rowCount() > 0)
        fill_in();
}

QColor TrendChartView::line_colour(int position) {
    return TrendTableModel::position_colour(position).darker(line_darkness);
}

void TrendChartView::fill_in() {
    fit_columns();
    // Set for a hidden view too: showEvent() then makes the scroll that is skipped here.
    newest_pending = true;
    // Trend charts are read from the newest draw upward.
    if (isVisible())
        scrollToBottom();
}

void TrendChartView::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    if (newest_pending)
        scrollToBottom();
}

void TrendChartView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange: cells->forget_looks(); break;
    default: break;
    }
}

void TrendChartView::fit_columns() {
    setColumnWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("20269999")) + text_padding);
    setColumnWidth(1, fontMetrics().horizontalAdvance(QStringLiteral("开奖号码")) + text_padding);
    const int positions = trend->position_count();
    if (positions == 0)
        return;
    // Indicator i gets column first_shape + i, so the model has to lay out these columns in the
    // order of all_indicators. The digit columns before them keep the default width.
    const int first_shape = trend_shape_column(positions);
    for (std::size_t i = 0; i < all_indicators.size(); ++i)
        setColumnWidth(
            first_shape + static_cast<int>(i),
            shape_column_width(fontMetrics(), horizontalHeader()->fontMetrics(), all_indicators[i], positions));
}

void TrendChartView::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    const PaintedRows rows = painted_rows(*this, event->rect());
    if (rows.first > rows.last)
        return;
    // Opened on the viewport, where the cells lie, and only after the table's painting has
    // finished, as a device takes one painter at a time.
    QPainter painter(viewport());
    paint_lines(painter, rows);
    paint_drawn_cells(painter, rows, event->rect());
}

void TrendChartView::paint_lines(QPainter& painter, PaintedRows rows) const {
    // The restore keeps antialiasing from paint_drawn_cells(): render hints are part of the
    // delegate's key, so the same cells would be stored a second time under other looks.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int p = 0; p < trend->position_count(); ++p) {
        painter.setPen(QPen(line_colour(p), line_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const std::vector<QLineF> segments = trend_line_segments(drawn_cell_centres(*this, *trend, p, rows));
        painter.drawLines(segments.data(), static_cast<int>(segments.size()));
    }
    painter.restore();
}

void TrendChartView::paint_drawn_cells(QPainter& painter, PaintedRows rows, const QRect& area) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State base_state = option.state;
    for (int row = rows.first; row <= rows.last; ++row) {
        for (int p = 0; p < trend->position_count(); ++p) {
            const int column = trend->drawn_column(row, p);
            if (column < 0)
                continue;
            const QModelIndex index = trend->index(row, column);
            option.rect = visualRect(index);
            // The rows were limited to the painted area, the columns were not.
            if (!option.rect.intersects(area))
                continue;
            // One option serves all the cells, so without this reset a selected or focused cell
            // would pass its state on to those after it.
            option.state = base_state;
            if (selectionModel()->isSelected(index))
                option.state |= QStyle::State_Selected;
            if (index == currentIndex() && hasFocus())
                option.state |= QStyle::State_HasFocus;
            itemDelegateForIndex(index)->paint(&painter, option, index);
        }
    }
}

}  // namespace dc
