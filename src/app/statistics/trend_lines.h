#pragma once

#include <QLineF>
#include <QPointF>
#include <optional>
#include <span>
#include <vector>

class QRect;
class QTableView;

namespace dc {

class TrendTableModel;

// The rows a paint of `area` (viewport coordinates) covers, with one more row beyond each
// edge, so a line leaving the area is drawn up to its next point; clipped to the model's
// rows. Empty (first > last) for a model without rows.
struct PaintedRows {
    int first = 0;
    int last = -1;
};
PaintedRows painted_rows(const QTableView& view, const QRect& area);

// The centre of the cell of the digit drawn at `position` in each of the rows, as `view`
// lays them out now; none where no digit fell.
std::vector<std::optional<QPointF>> drawn_cell_centres(const QTableView& view, const TrendTableModel& model,
                                                       int position, PaintedRows rows);

// The line through the centres from row to row: one segment between each two
// consecutive rows that both have a digit. A row without one breaks the line there; it
// goes on from the next row that has one.
std::vector<QLineF> trend_line_segments(std::span<const std::optional<QPointF>> centres);

}  // namespace dc
