/*
 * Shows the slogans in a framed strip and drives their movement with a single-shot timer.
 * Construction builds the widgets, puts the first slogan at rest and schedules the first step.
 * Each timeout passes the pending call to the ticker state, which measures and moves the label
 * through the display functions at the end and returns the call to schedule next. The state
 * decides what happens; the widget only measures, moves and waits.
 */
#include "app/window/slogan_ticker.h"

#include "app/support/app_fonts.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>

namespace dc {

namespace {

constexpr int strip_side_margin = 10;
constexpr int strip_bottom_margin = 5;
constexpr int view_height = 30;
constexpr int icon_left_margin = 10;
constexpr int icon_right_margin = 5;
constexpr int view_margin = 5;

void set_colour(QWidget* widget, QPalette::ColorRole role, const char* colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, QColor(QLatin1String(colour)));
    widget->setPalette(palette);
}

QLabel* make_icon() {
    auto* icon = new QLabel(QStringLiteral("\U0001F4E2"));
    icon->setObjectName(QStringLiteral("slogan_icon"));
    icon->setFont(yahei_font(12));
    return icon;
}

QWidget* make_slogan_view() {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("slogan_view"));
    view->setFixedHeight(view_height);
    // A plain child widget does not paint its own Window colour unless this is on, so the grey set
    // below depends on it.
    view->setAutoFillBackground(true);
    set_colour(view, QPalette::Window, "#f0f0f0");
    return view;
}

// The one text item of the view: as high as the view with the text centred, so the
// item's left edge is anchored at the middle of the view height.
QLabel* make_text_item(QWidget* view) {
    auto* text = new QLabel(view);
    text->setObjectName(QStringLiteral("slogan_label"));
    text->setTextFormat(Qt::PlainText);
    text->setFont(yahei_font(10, true));
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    set_colour(text, QPalette::WindowText, "#0066cc");
    return text;
}

}  // namespace

SloganTicker::SloganTicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("slogan_strip"));
    ticker_timer.setSingleShot(true);
    connect(&ticker_timer, &QTimer::timeout, this, &SloganTicker::run_pending);
    build_strip();
}

void SloganTicker::build_strip() {
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(strip_side_margin, 0, strip_side_margin, strip_bottom_margin);

    auto* border = new QFrame;
    border->setObjectName(QStringLiteral("slogan_border"));
    border->setFrameShape(QFrame::Panel);
    border->setFrameShadow(QFrame::Sunken);
    border->setLineWidth(1);
    auto* inner = new QHBoxLayout(border);
    inner->setContentsMargins(icon_left_margin, view_margin, view_margin, view_margin);
    // The layout has one gap between icon and view, so it carries both margins: 5 + 5 = 10 px.
    inner->setSpacing(icon_right_margin + view_margin);

    slogan_view = make_slogan_view();
    slogan_label = make_text_item(slogan_view);
    inner->addWidget(make_icon(), 0, Qt::AlignVCenter);
    inner->addWidget(slogan_view, 1);
    outer->addWidget(border);

    // The text comes from the same state that runs later, so the label and the slogan index agree
    // before the first step.
    set_text(ticker.slogans.first());
    move_text(TickerState::rest_x);
    schedule(ticker.start());
}

void SloganTicker::run_pending() {
    if (!next)
        return;
    const TickerCall call = next->call;
    // The call is copied out before this reset, which destroys it. The successor is stored only
    // after the callback has returned.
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

// The 0 for a hidden view makes the state retry every 100 ms until the strip is shown.
int SloganTicker::display_width() const {
    // A view that is not on screen has not been laid out, whatever its default size.
    return slogan_view->isVisible() ? slogan_view->width() : 0;
}

void SloganTicker::set_text(const QString& text) {
    slogan_label->setText(text);
    // The label is in no layout, so it must be sized by hand. The text is set first because
    // text_width() reads it back from the label.
    slogan_label->resize(text_width(), view_height);
}

int SloganTicker::text_width() const {
    return QFontMetrics(slogan_label->font()).horizontalAdvance(slogan_label->text());
}

void SloganTicker::move_text(int x) {
    slogan_label->move(x, 0);
}

}  // namespace dc
