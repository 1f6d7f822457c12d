/*
 * Paints a cell by copying a stored image of one that looks the same, and leaves it to the plain
 * delegate where a copy might differ. paint() asks look_of() for a key built from the model's
 * roles, the style option and the painter's state; no key means ordinary painting. A key already
 * in the cache gives the image to copy; otherwise paint_look() renders the cell and the result is
 * stored. The view's palette, font and style are not in the key, so forget_looks() has to empty
 * the cache when they change.
 */
#include "app/statistics/trend_cell_delegate.h"

#include <QAbstractItemView>
#include <QHashFunctions>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>
#include <optional>

namespace dc {

namespace {

bool is_whole(qreal value) {
    return value == std::round(value);
}

// A plain opaque colour, packed; none for anything else.
std::optional<QRgb> plain_colour(const QVariant& value) {
    const QBrush brush = qvariant_cast<QBrush>(value);
    if (brush.style() != Qt::SolidPattern || brush.color().alpha() != 255)
        return std::nullopt;
    return brush.color().rgba();
}

// The viewport's own background, which lies under every cell before the view paints it;
// none where a style sheet may paint another (an image, a gradient).
std::optional<QColor> viewport_background(const QAbstractItemView& view) {
    const QWidget* viewport = view.viewport();
    if (!viewport->autoFillBackground() || view.style()->inherits("QStyleSheetStyle"))
        return std::nullopt;
    const QBrush brush = viewport->palette().brush(viewport->backgroundRole());
    if (brush.style() != Qt::SolidPattern || brush.color().alpha() != 255)
        return std::nullopt;
    return brush.color();
}

// Whether a copy made at the origin lands on whole device pixels, as the painting would.
bool copies_exactly(const QPainter& painter, qreal pixel_ratio) {
    // With a ratio of 2 the matrix has to scale by exactly 2 both ways, and an offset of 7 passes
    // where 7.5 fails, as the copy would fall between pixels.
    const QTransform to_device = painter.deviceTransform();
    return to_device.m11() == pixel_ratio && to_device.m22() == pixel_ratio && to_device.m12() == 0 &&
           to_device.m21() == 0 && to_device.m13() == 0 && to_device.m23() == 0 && is_whole(to_device.dx()) &&
           is_whole(to_device.dy()) && painter.opacity() == 1.0 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

// The look of the cell, or none where a copy of it might differ from painting it.
std::optional<TrendCellLook> look_of(const QPainter& painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) {
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const QPaintEngine* engine = painter.paintEngine();
    // The check for an image device is also what makes the cast to QImage further down valid.
    if (!view || !engine || !engine->paintDevice() || engine->paintDevice()->devType() != QInternal::Image)
        return std::nullopt;
    const qreal pixel_ratio = painter.device()->devicePixelRatio();
    if (pixel_ratio < 1 || !is_whole(pixel_ratio) || !copies_exactly(painter, pixel_ratio) ||
        !viewport_background(*view))
        return std::nullopt;
    // Fonts, icons and check boxes are not in the key, so two cells differing only in these would
    // share an image.
    if (index.data(Qt::FontRole).isValid() || index.data(Qt::DecorationRole).isValid() ||
        index.data(Qt::CheckStateRole).isValid())
        return std::nullopt;
    // The plain delegate formats numbers and dates itself, by locale, so for them toString() might
    // not be the text it paints.
    const QVariant text = index.data(Qt::DisplayRole);
    if (text.isValid() && text.metaType() != QMetaType::fromType<QString>())
        return std::nullopt;
    TrendCellLook look;
    look.text = text.toString();
    for (auto [role, colour] :
         {std::pair{Qt::BackgroundRole, &look.background}, {Qt::ForegroundRole, &look.foreground}}) {
        const QVariant value = index.data(role);
        if (!value.isValid())
            continue;
        const std::optional<QRgb> plain = plain_colour(value);
        if (!plain)
            return std::nullopt;
        *colour = *plain;  // opaque, so never the 0 of no colour
    }
    look.alignment = index.data(Qt::TextAlignmentRole).toInt();
    look.state = static_cast<int>(option.state);
    look.features = static_cast<int>(option.features);
    look.colour_group = option.palette.currentColorGroup();
    look.direction = option.direction;
    look.size = option.rect.size();
    look.dpi = option.widget->logicalDpiY();
    look.pixel_ratio = static_cast<int>(pixel_ratio);
    look.image_format = static_cast<const QImage*>(engine->paintDevice())->format();
    look.render_hints = static_cast<int>(painter.renderHints());
    if (option.widget->logicalDpiX() != look.dpi)
        return std::nullopt;
    return look;
}

}  // namespace

size_t qHash(const TrendCellLook& look, size_t seed) {
    return qHashMulti(seed, look.text, look.background, look.foreground, look.alignment, look.state, look.features,
                      look.colour_group, look.direction, look.size.width(), look.size.height(), look.dpi,
                      look.pixel_ratio, look.image_format, look.render_hints);
}

void TrendCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const std::optional<TrendCellLook> look = look_of(*painter, option, index);
    if (!look) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // A handle of its own, sharing the pixels: insert() takes ownership of the pointer and deletes
    // it at once if its cost exceeds the whole cache.
    QImage image;
    if (const QImage* known = looks.object(*look)) {
        image = *known;
    } else {
        image = paint_look(painter, option, index, *look);
        // The cost is in bytes, like the cache's limit of 16 MiB: a 34 by 30 cell at 4 bytes a
        // pixel costs 4080, so about 4100 fit.
        looks.insert(*look, new QImage(image), image.sizeInBytes());
    }
    painter->drawImage(option.rect.topLeft(), image);
}

// The cell as the view would paint it at the origin: on the viewport's background, under
// the row's panel, then the plain delegate's painting.
QImage TrendCellDelegate::paint_look(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                                     const TrendCellLook& look) const {
    QImage image(look.size * look.pixel_ratio, static_cast<QImage::Format>(look.image_format));
    image.setDevicePixelRatio(look.pixel_ratio);
    // 96 dpi gives 3780 dots per metre; with it, fonts sized in points come out as large as on the
    // target.
    const int dots_per_metre = qRound(look.dpi / 0.0254);
    image.setDotsPerMeterX(dots_per_metre);
    image.setDotsPerMeterY(dots_per_metre);
    const auto* view = static_cast<const QAbstractItemView*>(option.widget);
    QPainter cell(&image);
    // setRenderHints() only adds hints by default, so the new painter's own are turned off first
    // to match the other painter exactly.
    cell.setRenderHints(cell.renderHints(), false);
    cell.setRenderHints(painter->renderHints());
    cell.setFont(painter->font());
    cell.setPen(painter->pen());
    cell.setBrush(painter->brush());
    cell.translate(-option.rect.topLeft());
    // look_of() has already found this background, so the optional holds a value; the fill also
    // covers the image's uninitialised pixels.
    cell.fillRect(option.rect, *viewport_background(*view));
    view->style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &cell, view);
    // Named with its class: a virtual call would come back to TrendCellDelegate::paint().
    QStyledItemDelegate::paint(&cell, option, index);
    return image;
}

}  // namespace dc
