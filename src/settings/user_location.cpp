/*
 * Finds the user's base directory for a location without creating it.
 */
#include "settings/user_location.h"

#include <QDir>
#include <QtGlobal>

namespace dc {

QString user_location(QStandardPaths::StandardLocation location, const char* xdg_variable) {
#if defined(Q_OS_WIN)
    const QString chosen = qEnvironmentVariable(xdg_variable);
    // A variable set to nothing counts as unset, leaving Qt's location.
    if (!chosen.isEmpty())
        return QDir::fromNativeSeparators(chosen);
#else
    Q_UNUSED(xdg_variable);
#endif
    return QStandardPaths::writableLocation(location);
}

}  // namespace dc
