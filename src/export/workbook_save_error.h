#pragma once

#include "common/compass_error.h"

namespace dc {

// A complete workbook that could not be saved under its name (the path cannot be written,
// the file is open elsewhere, the disk is full). The commands report it in a box of its
// own, "保存Excel文件失败：{error}", apart from failures while the workbook is built.
class WorkbookSaveError : public CompassError {
public:
    using CompassError::CompassError;
};

}  // namespace dc
