#pragma once

#include <QString>

namespace dc {

// True when `path` names an existing device, pipe or socket (through any symbolic links),
// such as /dev/null or /dev/stdout. Savers write into such a target in place: renaming a
// new file over it would replace the device for every other program.
bool is_device_or_pipe(const QString& path);

}  // namespace dc
