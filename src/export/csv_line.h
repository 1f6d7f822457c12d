#pragma once

#include <QString>
#include <QStringList>

namespace dc {

// One CSV row: the fields joined by commas, each quoted only when a reader would
// otherwise split it, ending in CR LF on every platform.
QString csv_line(const QStringList& fields);

}  // namespace dc
