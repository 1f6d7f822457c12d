#include "app/main_window.h"

// The back-test: "开始历史验证" and "导出验证结果".

namespace dc {

void MainWindow::start_historical_validation() {}

void MainWindow::export_validation_results() {}

}  // namespace dc
