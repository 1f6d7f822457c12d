#include "app/window/page_wheel_scroller.h"

#include "app/support/widget_helpers.h"
#include "app/window/wheel_scroll.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWheelEvent>

namespace dc {

namespace {

// True when `widget` is `ancestor` or lies inside it.
bool is_inside(const QWidget* widget, const QWidget* ancestor) {
    return ancestor && widget && (widget == ancestor || ancestor->isAncestorOf(widget));
}

void scroll_bar_by(QScrollBar* bar, int amount) {
    bar->setValue(bar->value() + amount);
}

}  // namespace

PageWheelScroller::PageWheelScroller(QAbstractScrollArea* page, QPlainTextEdit* result_area, QObject* parent)
    : QObject(parent), page_(page), viewport_(page->viewport()), result_area_(result_area) {
    viewport_->installEventFilter(this);
}

PageWheelScroller::~PageWheelScroller() {
    uninstall();
}

void PageWheelScroller::install() {
    if (!installed_) {
        QCoreApplication::instance()->installEventFilter(this);
        installed_ = true;
    }
}

void PageWheelScroller::uninstall() {
    if (installed_) {
        if (QCoreApplication* app = QCoreApplication::instance()) {
            app->removeEventFilter(this);
        }
        installed_ = false;
    }
}

void PageWheelScroller::scroll_page(int steps) {
    if (page_) {
        scroll_bar_by(page_->verticalScrollBar(), steps * page_unit_pixels(page_->viewport()->height()));
    }
}

void PageWheelScroller::scroll_result_area(int steps) {
    if (result_area_) {
        // A plain text edit's vertical scroll bar counts lines.
        scroll_bar_by(result_area_->verticalScrollBar(), steps);
    }
}

bool PageWheelScroller::eventFilter(QObject* watched, QEvent* event) {
    if (viewport_ && watched == viewport_) {
        if (event->type() == QEvent::Enter) {
            install();
        } else if (event->type() == QEvent::Leave) {
            uninstall();
        }
    }
    if (installed_ && event->type() == QEvent::Wheel && watched->isWidgetType()) {
        return handle_wheel(static_cast<QWidget*>(watched), event);
    }
    return QObject::eventFilter(watched, event);
}

bool PageWheelScroller::scroll_inner_area_first(QWidget* receiver, int steps) {
    for (QWidget* widget = receiver; widget && widget != viewport_; widget = widget->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(widget);
        if (!area || !area->property(scrolls_before_page).toBool()) {
            continue;
        }
        QScrollBar* bar = area->verticalScrollBar();
        const int before = bar->value();
        scroll_bar_by(bar, steps * inner_unit_pixels(area->viewport()->height()));
        // At its end the turn goes on to the page.
        return bar->value() != before;
    }
    return false;
}

bool PageWheelScroller::handle_wheel(QWidget* receiver, QEvent* event) {
    if (!page_ || !is_inside(receiver, viewport_)) {
        return false;
    }
    const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
    // A sideways turn or swipe is the toolkit's: it scrolls the result area's long lines.
    if (delta.y() == 0) {
        return false;
    }
    const int steps = wheel_steps(delta.y());
    if (scroll_inner_area_first(receiver, steps)) {
        event->accept();
        return true;
    }
    scroll_page(steps);
    // The result area's own frame and scroll bars forward to it as well.
    if (is_inside(receiver, result_area_)) {
        scroll_result_area(steps);
    }
    // Both scrolls are done here; letting the event go on would have the toolkit scroll
    // the same turn a second time by its own amount.
    event->accept();
    return true;
}

}  // namespace dc
