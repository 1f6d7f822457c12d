/*
 * Builds the heading as one column of three centred labels: the title, then the notice and contact
 * lines from the settings in smaller grey type. The texts are read once, so a later change to the
 * settings does not reach labels already built.
 */
#include "app/window/title_area.h"

#include "app/support/app_fonts.h"
#include "app/support/widget_helpers.h"
#include "settings/app_settings.h"

#include <QBoxLayout>
#include <QLabel>

namespace dc {

namespace {

constexpr int title_area_margin = 10;

QLabel* make_title_line(const QString& text, const QFont& font, bool gray, const QString& name) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    if (gray) {
        // The palette is copied, changed in one role and set back, so the label's other colours
        // stay as they were.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(QStringLiteral("gray")));
        label->setPalette(palette);
    }
    return label;
}

}  // namespace

QWidget* make_title_area(const QString& title, const AppSettings& settings) {
    // Created without a parent: the caller has to place it in a layout or give it one.
    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("title_area"));
    auto* column = make_column(area, title_area_margin);
    column->addWidget(make_title_line(title, yahei_font(16, true), false, QStringLiteral("title_label")));
    column->addWidget(make_title_line(settings.notice_line, yahei_font(8), true, QStringLiteral("notice_label")));
    column->addWidget(make_title_line(settings.contact_line, yahei_font(7), true, QStringLiteral("contact_label")));
    return area;
}

}  // namespace dc
