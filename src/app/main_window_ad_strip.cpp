#include "app/main_window.h"

#include <QFrame>
#include <QHBoxLayout>

namespace dc {

namespace {

constexpr int strip_side_margin = 10;
constexpr int strip_bottom_margin = 5;
constexpr int canvas_height = 30;

}  // namespace

// The strip at the bottom of the window where the slogan ticker runs. It stays outside
// the scrolling page so it is always visible.
QWidget* MainWindow::create_ad_scroll_area() {
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("ad_strip"));
    auto* outer = new QHBoxLayout(holder);
    outer->setContentsMargins(strip_side_margin, 0, strip_side_margin, strip_bottom_margin);

    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("ad_frame"));
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setLineWidth(1);
    auto* inner = new QHBoxLayout(frame);
    inner->setContentsMargins(5, 5, 5, 5);

    ad_canvas = new QWidget;
    ad_canvas->setObjectName(QStringLiteral("ad_canvas"));
    ad_canvas->setFixedHeight(canvas_height);
    inner->addWidget(ad_canvas, 1);
    outer->addWidget(frame);
    return holder;
}

}  // namespace dc
