#include "app/main_window.h"

// The operations behind the analysis and export controls. Each stays a few lines: read
// the controls, call the core, show the outcome.

namespace dc {

void MainWindow::calculate_results() {}

void MainWindow::show_recommendations() {}

void MainWindow::show_history() {}

void MainWindow::export_results() {}

void MainWindow::quick_export() {}

void MainWindow::export_with_format(const QString& format) {
    Q_UNUSED(format);
}

void MainWindow::load_history() {}

}  // namespace dc
