/*
 * Fixes the expected wording per platform at compile time, without asking the system.
 */
#include "support/system_texts.h"

namespace dc::test {

QString below_a_file_reason() {
#if defined(_WIN32)
    return QStringLiteral("所在的文件夹不存在");
#else
    return QStringLiteral("Not a directory");
#endif
}

}  // namespace dc::test
