/*
 * Checks the context menu of the statistics export button: a disabled button opens nothing, an
 * enabled one opens the menu at the pointer, and the entries stand in a fixed order. The fixture
 * shows the window, looks up the button and the menu once, and sends the button a made-up
 * context-menu event in place of a real right-click.
 */
#include "support/qt_printers.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>

namespace dc::test {
namespace {

class ExportMenuTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        export_button = control<QPushButton>("export_button");
        menu = control<QMenu>("export_menu");
        ASSERT_TRUE(export_button && menu);
    }

    void TearDown() override {
        // An open popup is closed first, while the pointer taken in SetUp still leads to a living
        // menu.
        menu->hide();
        WindowTest::TearDown();
    }

    // A right-click as the window system reports it: a context-menu request on the button.
    void right_click_export_button() {
        // The event carries the same point twice, in the button's own coordinates and in the
        // screen's.
        const QPoint inside = export_button->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, export_button->mapToGlobal(inside));
        QApplication::sendEvent(export_button, &event);
    }

    QPushButton* export_button = nullptr;
    QMenu* menu = nullptr;
};

TEST_F(ExportMenuTest, RightClickOnTheDisabledButtonOpensNothing) {
    ASSERT_FALSE(export_button->isEnabled());
    right_click_export_button();
    // Nothing signals that a menu stayed closed, so the test allows 50 ms for one to appear.
    QTest::qWait(50);
    EXPECT_FALSE(menu->isVisible());

    // This call goes round the button's event handling, so the refusal has to come from the
    // command itself.
    window->statistics_panel().exports().open_export_menu(QPoint(100, 100));
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(ExportMenuTest, RightClickOnTheEnabledButtonOpensTheMenuAtThePointer) {
    export_button->setEnabled(true);  // as after a statistics run
    right_click_export_button();
    ASSERT_TRUE(wait_until([&] { return menu->isVisible(); }));
    // Qt may shift a popup to keep it on the screen, so a menu that merely covers the pointer is
    // accepted too.
    EXPECT_TRUE(menu->geometry().contains(export_button->mapToGlobal(export_button->rect().center())) ||
                menu->pos() == export_button->mapToGlobal(export_button->rect().center()));
}

TEST_F(ExportMenuTest, ListsTheExportEntriesInOrder) {
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        entries << (action->isSeparator() ? QStringLiteral("---") : action->text());
    }
    EXPECT_EQ(entries, (QStringList{"快速导出（自动命名）", "导出TXT", "导出CSV", "导出Excel", "---",
                                    "多格式导出（可选多种格式）"}));
    EXPECT_FALSE(menu->isTearOffEnabled());
}

}  // namespace
}  // namespace dc::test
