#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

namespace dc {

// Where the core reads the local time: run stamps, report heads, history records and the
// times in export file names all come through here, so a test can hand in a fixed time.
using Clock = std::function<QDateTime()>;

// The computer's local time, now.
QDateTime system_clock();

// The clock's time as "%Y-%m-%d %H:%M:%S", the form of records and reports.
QString local_timestamp(const Clock& clock = system_clock);

}  // namespace dc
