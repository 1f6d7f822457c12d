#pragma once

#include <QString>

class QWidget;

namespace dc {

struct AppSettings;

// The window title in large type with the two notice lines under it.
QWidget* make_title_area(const QString& title, const AppSettings& settings);

}  // namespace dc
