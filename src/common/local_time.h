#pragma once

#include <QString>

namespace dc {

// The current local time as "%Y-%m-%d %H:%M:%S", the form of records and reports.
QString local_timestamp();

}  // namespace dc
