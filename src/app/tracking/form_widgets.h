#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;

namespace dc {

// The pieces the two entry rows of "投注跟踪" are made of.

// A list to choose from, as wide as its longest item, named for tests and screen readers.
QComboBox* make_form_combo(const QString& name, const QString& accessible_name, const QStringList& items = {});

// The bold caption before a control of a row.
QLabel* make_form_caption(const QString& text);

}  // namespace dc
