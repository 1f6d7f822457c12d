#pragma once

#include <QSettings>

namespace dc {

// Whether the INI file behind `file` could be read whole. QSettings parses sections only
// when they are first asked for, and keeps the files it has read for the whole process: a
// second QSettings on an unchanged file is served from that cache and reports no problem
// even when the file is broken. This answers the same for every look at the same file.
QSettings::Status ini_file_status(const QSettings& file);

}  // namespace dc
