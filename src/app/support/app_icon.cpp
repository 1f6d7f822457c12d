/*
 * Looks the icon up by theme name, with a resource as fallback.
 */
#include "app/support/app_icon.h"

namespace dc {

QIcon app_icon() {
    return QIcon::fromTheme(QStringLiteral("io.github.digit_compass"),
                            QIcon(QStringLiteral(":/icons/io.github.digit_compass.svg")));
}

}  // namespace dc
