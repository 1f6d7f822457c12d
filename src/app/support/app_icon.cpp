#include "app/support/app_icon.h"

namespace dc {

QIcon app_icon() {
#if defined(Q_OS_WIN)
    // Windows has no icon theme, and this build no SVG engine: the .ico holds every size.
    return QIcon(QStringLiteral(":/icons/digit_compass.ico"));
#else
    return QIcon::fromTheme(QStringLiteral("io.github.digit_compass"),
                            QIcon(QStringLiteral(":/icons/io.github.digit_compass.svg")));
#endif
}

}  // namespace dc
