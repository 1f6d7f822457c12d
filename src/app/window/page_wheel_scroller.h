#pragma once

#include <QObject>
#include <QPointer>

class QAbstractScrollArea;
class QPlainTextEdit;
class QWidget;

namespace dc {

// The page's wheel handling. While the pointer is inside the page's viewport, a wheel
// turn over any control on the page scrolls the page by whole units (a tenth of the
// viewport height per notch); over the result area it also scrolls that by as many
// lines; over the charts it scrolls them first. A sideways turn is left to the toolkit.
// Outside the viewport (its scroll bar, the title, the ticker, other windows) the
// handler is not installed and the toolkit's own handling applies.
//
// The handler watches the whole application only while it is needed: it installs
// itself when the viewport is entered and removes itself when it is left. Moving between
// the viewport and the controls inside it sends neither event, so it stays installed.
//
// On X11 the wheel arrives as wheel events (the toolkit turns buttons 4 and 5 into
// them), so wheel events are the only path that needs handling here.
class PageWheelScroller : public QObject {
    Q_OBJECT

public:
    PageWheelScroller(QAbstractScrollArea* page, QPlainTextEdit* result_area, QObject* parent);
    ~PageWheelScroller() override;

    bool is_installed() const { return installed_; }

    // Scroll by whole steps as a wheel turn does (positive steps move down).
    void scroll_page(int steps);
    void scroll_result_area(int steps);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void install();
    void uninstall();
    bool handle_wheel(QWidget* receiver, QEvent* event);
    // Scrolls the innermost area around `receiver` that scrolls before the page; false
    // when there is none or it is already at its end in that direction.
    bool scroll_inner_area_first(QWidget* receiver, int steps);

    QPointer<QAbstractScrollArea> page_;
    // The page's viewport, kept on its own: it still gets events while the page is being
    // destroyed, when the page may no longer be used as a scroll area.
    QPointer<QWidget> viewport_;
    QPointer<QPlainTextEdit> result_area_;
    bool installed_ = false;
};

}  // namespace dc
