#pragma once

class QCoreApplication;

namespace dc {

// Loads Qt's own Chinese texts (qtbase_zh_CN from Qt's translations directory), so the
// standard buttons read 确定/取消/是/否 and the file pickers speak Chinese. Returns false,
// and changes nothing, when the file is missing: the window then shows Qt's English.
bool install_chinese_translations(QCoreApplication& app);

}  // namespace dc
