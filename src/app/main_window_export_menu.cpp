/*
 * Builds the menu of export commands and pops it up at a screen position. Each entry calls back
 * into the window, the three single-format ones passing their format as a lowercase string.
 * create_export_menu has to run before open_export_menu, which uses the menu pointer without
 * checking it.
 */
#include "app/main_window.h"

#include <QMenu>
#include <QPushButton>

namespace dc {

void MainWindow::create_export_menu() {
    export_menu = new QMenu(this);
    export_menu->setObjectName(QStringLiteral("export_menu"));
    export_menu->setTearOffEnabled(false);
    export_menu->addAction(QStringLiteral("快速导出（自动命名）"), this, [this] { quick_export(); });
    export_menu->addAction(QStringLiteral("导出TXT"), this, [this] { export_with_format(QStringLiteral("txt")); });
    export_menu->addAction(QStringLiteral("导出CSV"), this, [this] { export_with_format(QStringLiteral("csv")); });
    export_menu->addAction(QStringLiteral("导出Excel"), this, [this] { export_with_format(QStringLiteral("xlsx")); });
    export_menu->addSeparator();
    export_menu->addAction(QStringLiteral("多格式导出（可选多种格式）"), this, [this] { export_results(); });
}

void MainWindow::open_export_menu(const QPoint& global_position) {
    // Until a statistics run exists there is nothing to export.
    if (!export_btn->isEnabled()) {
        return;
    }
    // popup returns at once, so the chosen entry runs later, from the event loop.
    export_menu->popup(global_position);
}

}  // namespace dc
