#pragma once

#include "common/directory_tree.h"  // create_directory_tree, for start-up
#include <QString>

namespace dc {

// "data" inside the directory of the executable, whatever the working directory is.
// Creates nothing; callers create it before use.
QString get_data_dir();

}  // namespace dc
