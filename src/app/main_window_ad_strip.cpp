#include "app/main_window.h"

#include "app/slogan_ticker.h"

namespace dc {

// The strip at the bottom of the window where the slogan ticker runs. It stays outside
// the scrolling page so it is always visible.
QWidget* MainWindow::create_ad_scroll_area() {
    auto* ticker = new SloganTicker;
    ad_canvas = ticker->ad_canvas;
    return ticker;
}

}  // namespace dc
