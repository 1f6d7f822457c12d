/*
 * Reads the local time and formats a clock's reading to the second.
 */
#include "common/clock.h"

namespace dc {

QDateTime system_clock() {
    return QDateTime::currentDateTime();
}

QString local_timestamp(const Clock& clock) {
    return clock().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace dc
