/*
 * Shows one line of text on a fixed-height canvas inside a framed strip, beside an icon, and lets
 * `ticker` decide what happens next. Each call into the ticker may return a successor with a
 * delay; schedule keeps it in `next` and starts the timer, and run_pending hands it back to the
 * ticker when the timer fires. The chain ends when no successor is returned.
 */
#include "app/slogan_ticker.h"

#include "app/app_fonts.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>

namespace dc {

namespace {

constexpr int strip_side_margin = 10;
constexpr int strip_bottom_margin = 5;
constexpr int canvas_height = 30;
constexpr int icon_left_margin = 10;
constexpr int icon_right_margin = 5;
constexpr int canvas_margin = 5;

// Changes one role in a copy of the widget's palette, so its other colours stay as they were.
void set_colour(QWidget* widget, QPalette::ColorRole role, const char* colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, QColor(QLatin1String(colour)));
    widget->setPalette(palette);
}

QLabel* make_icon() {
    auto* icon = new QLabel(QStringLiteral("\U0001F4E2"));
    icon->setObjectName(QStringLiteral("ad_icon"));
    icon->setFont(yahei_font(12));
    return icon;
}

QWidget* make_canvas() {
    auto* canvas = new QWidget;
    canvas->setObjectName(QStringLiteral("ad_canvas"));
    canvas->setFixedHeight(canvas_height);
    // A plain child widget does not paint its own background, so without this the Window colour
    // set next would not show.
    canvas->setAutoFillBackground(true);
    set_colour(canvas, QPalette::Window, "#f0f0f0");
    return canvas;
}

// The one text item of the canvas: as high as the canvas with the text centred, so the
// item's left edge is anchored at the middle of the canvas height.
QLabel* make_text_item(QWidget* canvas) {
    auto* text = new QLabel(canvas);
    text->setObjectName(QStringLiteral("ad_text_id"));
    text->setTextFormat(Qt::PlainText);
    text->setFont(yahei_font(10, true));
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    set_colour(text, QPalette::WindowText, "#0066cc");
    return text;
}

}  // namespace

SloganTicker::SloganTicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ad_strip"));
    ticker_timer.setSingleShot(true);
    connect(&ticker_timer, &QTimer::timeout, this, &SloganTicker::run_pending);
    create_ad_scroll_area();
}

void SloganTicker::create_ad_scroll_area() {
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(strip_side_margin, 0, strip_side_margin, strip_bottom_margin);

    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("ad_frame"));
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setLineWidth(1);
    auto* inner = new QHBoxLayout(frame);
    inner->setContentsMargins(icon_left_margin, canvas_margin, canvas_margin, canvas_margin);
    // The gap between icon and canvas is both margins together: 5 + 5 = 10 pixels.
    inner->setSpacing(icon_right_margin + canvas_margin);

    ad_canvas = make_canvas();
    // The label is a child of the canvas but in no layout, so move_text can place it freely and
    // the canvas clips whatever sticks out.
    ad_text_id = make_text_item(ad_canvas);
    inner->addWidget(make_icon(), 0, Qt::AlignVCenter);
    inner->addWidget(ad_canvas, 1);
    outer->addWidget(frame);

    // Needs at least one entry in the list, since first() has nothing to return from an empty one.
    set_text(ticker.advertisements.first());
    move_text(TickerState::rest_x);
    schedule(ticker.start());
}

void SloganTicker::run_pending() {
    if (!next)
        return;
    const TickerCall call = next->call;
    // The call is copied out before this, because reset destroys what `next` holds; schedule then
    // fills it with the successor.
    next.reset();
    schedule(ticker.run(call, this));
}

void SloganTicker::schedule(std::optional<TickerSchedule> schedule) {
    // One single-shot timer, restarted for every successor: a second pending timer of
    // the ticker cannot exist.
    next = schedule;
    if (next)
        ticker_timer.start(next->delay_ms);
    else
        ticker_timer.stop();
}

int SloganTicker::canvas_width() const {
    // A canvas that is not on screen has not been laid out, whatever its default size.
    return ad_canvas->isVisible() ? ad_canvas->width() : 0;
}

void SloganTicker::set_text(const QString& text) {
    ad_text_id->setText(text);
    // No layout sizes this label, so it is fitted to each new text here; otherwise a longer text
    // would be cut off.
    ad_text_id->resize(text_width(), canvas_height);
}

int SloganTicker::text_width() const {
    return QFontMetrics(ad_text_id->font()).horizontalAdvance(ad_text_id->text());
}

void SloganTicker::move_text(int x) {
    ad_text_id->move(x, 0);
}

}  // namespace dc
