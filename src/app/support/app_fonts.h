#pragma once

#include <QFont>

namespace dc {

// The window asks for "Microsoft YaHei" and "Courier" by name. Where they are missing,
// route those names to installed fonts that carry Chinese glyphs, so no text shows as
// empty boxes. Call once after the application object exists.
void install_font_fallbacks();

// "Microsoft YaHei" at the given size (or its stand-in).
QFont yahei_font(int point_size, bool bold = false);

// "Courier", falling back to any fixed-pitch font.
QFont courier_font(int point_size);

}  // namespace dc
