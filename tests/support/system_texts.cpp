#include "support/system_texts.h"

#include <cerrno>
#include <cstring>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace dc::test {

QString missing_folder_text() {
#if defined(_WIN32)
    return qt_error_string(ERROR_PATH_NOT_FOUND);
#else
    return QString::fromLocal8Bit(std::strerror(ENOENT));
#endif
}

}  // namespace dc::test
