/*
 * Reads the clock anew on each call, dropping fractions of a second.
 */
#include "common/local_time.h"

#include <QDateTime>

namespace dc {

QString local_timestamp() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace dc
