/*
 * Makes and configures small widgets, giving controls their object names and the names screen
 * readers announce. Buttons, boxes, entries, labels, rows and tables are returned without a
 * parent, so the caller must put them in a layout or otherwise give them an owner. The setup of a
 * table is split in two functions, which make_tab_table() applies together to a new table and
 * which also work on an existing one.
 */
#include "app/support/widget_helpers.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QVBoxLayout>

namespace dc {

namespace {

constexpr int widget_side_space = 5;

}  // namespace

QPushButton* make_button(const QString& label, const QString& name) {
    auto* button = new QPushButton(label);
    button->setObjectName(name);
    button->setAccessibleName(label);
    return button;
}

QCheckBox* make_check_box(const QString& label, const QString& name, bool checked) {
    auto* box = new QCheckBox(label);
    box->setObjectName(name);
    box->setAccessibleName(label);
    // The state is set before the caller can connect to the box, so the initial tick reaches no
    // handler.
    box->setChecked(checked);
    return box;
}

QLineEdit* make_entry(const QString& name, const QString& accessible_name, int width_chars) {
    auto* entry = new QLineEdit;
    entry->setObjectName(name);
    entry->setAccessibleName(accessible_name);
    // Room for `width_chars` digits plus the frame and the text margins the style adds.
    QStyleOptionFrame option;
    option.initFrom(entry);
    const QFontMetrics metrics(entry->font());
    // The width is counted in '0' glyphs: 10 characters of 8 px ask for 84 px of text, and the
    // style adds its frame to that.
    const QSize text_size(metrics.horizontalAdvance(QLatin1Char('0')) * width_chars + 4, metrics.height());
    const QSize size = entry->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text_size, entry);
    entry->setFixedWidth(size.width());
    return entry;
}

QLabel* make_text_label(const QString& name, const QFont& font) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setFont(font);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QWidget* make_row(std::initializer_list<QWidget*> widgets, bool centred) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(widget_side_space, 0, widget_side_space, 0);
    // Two neighbours stand 10 px apart, 5 for each, which matches the 5 px margins at the ends of
    // the row.
    layout->setSpacing(2 * widget_side_space);
    if (centred) {
        layout->addStretch(1);
    }
    for (QWidget* widget : widgets) {
        layout->addWidget(widget);
    }
    // Alone, this stretch pushes the widgets to the left; with the equal one in front of them they
    // sit in the middle.
    layout->addStretch(1);
    return row;
}

void set_up_reading_table(QTableView* table) {
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A font 16 px high gives rows of 22 px. The height is taken now, so a font set on the table
    // later does not change it.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
}

void name_tab_table(QTableView* table, const QString& name, const QString& accessible_name) {
    table->setObjectName(name);
    table->setAccessibleName(accessible_name);
    table->setProperty(scrolls_before_page, true);
}

QTableView* make_tab_table(QAbstractItemModel* model, const QString& name, const QString& accessible_name) {
    auto* table = new QTableView;
    // The view does not become the model's owner; the model has to be kept alive elsewhere.
    table->setModel(model);
    set_up_reading_table(table);
    name_tab_table(table, name, accessible_name);
    return table;
}

QBoxLayout* make_column(QWidget* owner, int margin) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(0);
    return layout;
}

QVBoxLayout* make_scrolling_tab(QScrollArea* tab, int margin, int spacing, Qt::ScrollBarPolicy horizontal) {
    tab->setFrameShape(QFrame::NoFrame);
    tab->setWidgetResizable(true);
    tab->setHorizontalScrollBarPolicy(horizontal);
    tab->setProperty(scrolls_before_page, true);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(spacing);
    // The scroll area takes ownership of the content here, after the content has its layout, as
    // QScrollArea expects.
    tab->setWidget(content);
    return column;
}

}  // namespace dc
