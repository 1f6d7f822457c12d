#pragma once

#include "common/user_message.h"

#include <QString>

namespace dc {

// "导出失败：" over the failure's description: the text every failed export shows.
QString export_failure_text(const QString& description);

// The box of a failed export, "错误" with the text above; also shown when the exports
// directory cannot be made.
UserMessage export_failure_message(const QString& description);

}  // namespace dc
