/*
 * Builds small form widgets in one shared style; they are returned without a parent, so the caller
 * must place them in a layout or otherwise take ownership.
 */
#include "app/tracking/form_widgets.h"

#include "app/support/app_fonts.h"

#include <QComboBox>
#include <QLabel>

namespace dc {

QComboBox* make_form_combo(const QString& name, const QString& accessible_name, const QStringList& items) {
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    combo->setAccessibleName(accessible_name);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->addItems(items);
    return combo;
}

QLabel* make_form_caption(const QString& text) {
    auto* label = new QLabel(text);
    label->setFont(yahei_font(9, true));
    return label;
}

}  // namespace dc
