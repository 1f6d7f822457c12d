/*
 * Turns the rows touched by a paint into the line segments that join their digits. painted_rows()
 * picks the row range, drawn_cell_centres() gives one optional point for each row in it, and
 * trend_line_segments() joins neighbouring points. An empty range passes through as no points and
 * no segments. Nothing is kept between calls, so the points follow the view's current scroll
 * position.
 */
#include "app/statistics/trend_lines.h"

#include "app/statistics/omission_models.h"

#include <QRectF>
#include <QTableView>
#include <algorithm>

namespace dc {

PaintedRows painted_rows(const QTableView& view, const QRect& area) {
    const int rows = view.model() ? view.model()->rowCount() : 0;
    if (rows == 0)
        return {};
    // rowAt answers -1 below the last row.
    const int top = view.rowAt(area.top());
    const int bottom = view.rowAt(area.bottom());
    const int first = top < 0 ? rows - 1 : top;
    const int last = bottom < 0 ? rows - 1 : bottom;
    // With 100 rows, an area over rows 10 to 20 gives 9 to 21, and an area wholly below the last
    // row gives 98 to 99.
    return {std::max(0, first - 1), std::min(rows - 1, last + 1)};
}

std::vector<std::optional<QPointF>> drawn_cell_centres(const QTableView& view, const TrendTableModel& model,
                                                       int position, PaintedRows rows) {
    std::vector<std::optional<QPointF>> centres;
    centres.reserve(static_cast<std::size_t>(std::max(0, rows.last - rows.first + 1)));
    for (int row = rows.first; row <= rows.last; ++row) {
        const int column = model.drawn_column(row, position);
        // A row without a digit still adds an empty entry, so neighbours in the list are
        // neighbours in the table.
        if (column < 0)
            centres.emplace_back();
        else
            centres.emplace_back(QRectF(view.visualRect(model.index(row, column))).center());
    }
    return centres;
}

std::vector<QLineF> trend_line_segments(std::span<const std::optional<QPointF>> centres) {
    std::vector<QLineF> segments;
    // Points A, B, none, D, E give the segments AB and DE; fewer than two points give none.
    for (std::size_t i = 1; i < centres.size(); ++i)
        if (centres[i - 1] && centres[i])
            segments.emplace_back(*centres[i - 1], *centres[i]);
    return segments;
}

}  // namespace dc
