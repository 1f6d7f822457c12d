#pragma once

#include <QString>

namespace dc::test {

// The system's words for a file whose folder is missing, as Qt's file errors give them:
// ENOENT's text on Linux, ERROR_PATH_NOT_FOUND's on Windows.
QString missing_folder_text();

}  // namespace dc::test
