// The window's icon: the picture a window manager is handed for the window (under X11,
// _NET_WM_ICON), whether or not the icon theme holds the installed copy.

#include "app/support/app_icon.h"
#include "window_fixture.h"

#include <QApplication>
#include <QImage>

namespace dc::test {
namespace {

// Drawn, not merely named: an SVG icon without Qt's SVG engine is a null pixmap.
void expect_drawn(const QIcon& icon) {
    ASSERT_FALSE(icon.isNull());
    for (int side : {16, 32, 64, 128}) {
        SCOPED_TRACE(side);
        const QImage image = icon.pixmap(side, side).toImage();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.pixelColor(side / 2, side / 2).alpha(), 255) << "the centre of the compass is opaque";
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "the corners outside the dial are clear";
    }
}

TEST(AppIcon, IsDrawnFromTheProgramsOwnPicture) {
    expect_drawn(app_icon());
}

class WindowIconTest : public WindowTest {};

TEST_F(WindowIconTest, TheWindowShowsTheProgramsIcon) {
    expect_drawn(window->windowIcon());
    EXPECT_EQ(window->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

}  // namespace
}  // namespace dc::test
