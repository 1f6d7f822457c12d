#pragma once

#include <QCache>
#include <QImage>
#include <QStyledItemDelegate>

namespace dc {

// What a trend chart's cell looks like, whatever row and column it stands in: its text,
// colours, alignment and state, and what the view laid under it.
struct TrendCellLook {
    QString text;
    QRgb background = 0;  // 0 where the model gives none: the view's base shows
    QRgb foreground = 0;
    int alignment = 0;
    int state = 0;
    int features = 0;
    int colour_group = 0;
    int direction = 0;
    QSize size;
    int dpi = 0;
    int pixel_ratio = 1;
    int image_format = 0;
    int render_hints = 0;

    bool operator==(const TrendCellLook&) const = default;
};
size_t qHash(const TrendCellLook& look, size_t seed = 0);

// The item delegate of the trend chart. The chart's thousand cells in view show a few
// hundred looks (an omission count in grey, a digit on its position's colour), and laying
// out each cell's text anew took most of a paint; so each look is painted once, by the
// plain delegate into an image, and copied from then on. A look is found by what the cell
// shows, not by its row and column, so a model that shows another run cannot bring back
// an old cell. Where a copy might not match the painting pixel for pixel (a painter that
// scales or rotates, a fractional pixel ratio, a background that is no plain colour, a
// style sheet, a cell with a font, icon or check box of its own) the cell is painted as
// usual.
class TrendCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The view's palette, font, style or direction changed: what was painted is no longer
    // what the cells look like.
    void forget_looks() { looks.clear(); }

private:
    QImage paint_look(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                      const TrendCellLook& look) const;

    // By their bytes: thousands of looks, more than a screen of cells shows; the least
    // recently shown go first.
    mutable QCache<TrendCellLook, QImage> looks{16 * 1024 * 1024};
};

}  // namespace dc
