#pragma once

#include <QIcon>

namespace dc {

// The program's icon: the one the installed package puts in the icon theme, so it follows
// the desktop's theme, or, run from the build tree or where the theme lacks it, the same
// picture compiled into the program. Drawn from SVG by Qt's SVG icon engine; on Windows
// taken from the .ico made of the same SVG.
QIcon app_icon();

}  // namespace dc
