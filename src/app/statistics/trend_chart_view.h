#pragma once

#include <QTableView>

class QPainter;

namespace dc {

class TrendCellDelegate;
class TrendTableModel;
struct PaintedRows;

// The trend chart (走势图) of a TrendTableModel: its table with a line per position
// through the drawn digits from row to row, in the position's colour, under the digits
// and over every other cell. A row where no digit fell breaks its position's line. Only
// the rows being painted are drawn, so a long range scrolls as fast as a short one.
//
// Each time the model is filled the columns are laid out again and the view opens at the
// newest draw (the bottom row), keeping it in view through the layout passes that follow
// until the user scrolls.
class TrendChartView : public QTableView {
    Q_OBJECT

public:
    explicit TrendChartView(TrendTableModel* model, QWidget* parent = nullptr);

    TrendTableModel* trend_model() const { return trend; }

    // The colour of a position's line: a darker shade of its drawn digits' colour.
    static QColor line_colour(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fill_in();
    void fit_columns();
    void paint_lines(QPainter& painter, PaintedRows rows) const;
    // The drawn cells once more, as the table painted them, so the digits sit over the
    // lines; those in `area` only.
    void paint_drawn_cells(QPainter& painter, PaintedRows rows, const QRect& area) const;

    TrendTableModel* trend;
    TrendCellDelegate* cells;
    bool newest_pending = false;
};

}  // namespace dc
