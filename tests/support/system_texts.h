#pragma once

#include <QString>

namespace dc::test {

// The reason a file cannot be written below a regular file: the system's own "Not a
// directory" on Linux, for which there are no Chinese words; Windows calls it a path not
// found, which has them.
QString below_a_file_reason();

}  // namespace dc::test
