/*
 * Builds the title block: the window title with two gray lines from the settings below it, all
 * centred. The title is copied from windowTitle() at this moment, so it must be set before
 * create_title_area runs, and a later change does not reach the label.
 */
#include "app/main_window.h"

#include "app/app_fonts.h"
#include "app/widget_helpers.h"

#include <QBoxLayout>
#include <QLabel>

namespace dc {

namespace {

constexpr int title_area_margin = 10;

QLabel* make_title_line(const QString& text, const QFont& font, bool gray) {
    auto* label = new QLabel(text);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    if (gray) {
        // palette() returns a const reference, so a copy is changed and set back. WindowText is
        // the role in which a label draws its text.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(QStringLiteral("gray")));
        label->setPalette(palette);
    }
    return label;
}

}  // namespace

QWidget* MainWindow::create_title_area() {
    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("title_frame"));
    auto* column = make_column(area, title_area_margin);
    auto* title = make_title_line(windowTitle(), yahei_font(16, true), false);
    title->setObjectName(QStringLiteral("title_label"));
    auto* notice = make_title_line(app_settings.notice_line, yahei_font(8), true);
    notice->setObjectName(QStringLiteral("notice_label"));
    auto* contact = make_title_line(app_settings.contact_line, yahei_font(7), true);
    contact->setObjectName(QStringLiteral("contact_label"));
    column->addWidget(title);
    column->addWidget(notice);
    column->addWidget(contact);
    return area;
}

}  // namespace dc
