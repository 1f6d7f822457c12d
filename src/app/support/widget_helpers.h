#pragma once

#include <QString>
#include <Qt>
#include <initializer_list>

class QBoxLayout;
class QCheckBox;
class QFont;
class QLabel;
class QLineEdit;
class QAbstractItemModel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QTableView;
class QWidget;

namespace dc {

// A scroll area inside the page with this property set to true (the charts) takes a
// wheel turn over it first; only at its end does the turn scroll the page.
inline constexpr char scrolls_before_page[] = "scrolls_before_page";

// Controls carry their role name as object name, and screen readers read their label.
QPushButton* make_button(const QString& label, const QString& name);
QCheckBox* make_check_box(const QString& label, const QString& name, bool checked);
// A one-line entry `width_chars` digits wide.
QLineEdit* make_entry(const QString& name, const QString& accessible_name, int width_chars);

// A text to read and to select for copying, in `font`, named as above.
QLabel* make_text_label(const QString& name, const QFont& font);

// Widgets side by side, 5 px of space on each side of each, left-aligned or centred.
QWidget* make_row(std::initializer_list<QWidget*> widgets, bool centred);

// A table to read, not to edit: no row numbers, and rows of one height, so the view lays
// out a thousand rows without measuring them.
void set_up_reading_table(QTableView* table);
// A table of a result tab: its names, and the wheel over it goes through its rows before
// it moves the page.
void name_tab_table(QTableView* table, const QString& name, const QString& accessible_name);
// A new table to read over `model`, set up and named as above.
QTableView* make_tab_table(QAbstractItemModel* model, const QString& name, const QString& accessible_name);

// Makes `tab` a result tab that scrolls on its own before the page does: no frame, its
// content as wide as the tab (a horizontal bar only as `horizontal` asks), and gives the
// column of that content, `margin` inside it and `spacing` between its rows.
QVBoxLayout* make_scrolling_tab(QScrollArea* tab, int margin, int spacing,
                                Qt::ScrollBarPolicy horizontal = Qt::ScrollBarAlwaysOff);

// A vertical layout with no margins or spacing of its own, for stacking rows.
QBoxLayout* make_column(QWidget* owner, int margin);

}  // namespace dc
