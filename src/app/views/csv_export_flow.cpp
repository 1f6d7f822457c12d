/*
 * Runs an export from file picker to result boxes: get a suggested name, ask for a path, write
 * there and show the messages that come back. The CSV variant only fixes the file filter.
 */
#include "app/views/csv_export_flow.h"

#include "app/dialogs/dialogs.h"
#include "common/compass_error.h"
#include "export/export_failure.h"

namespace dc {

void export_with_picker(Dialogs& dialogs, QWidget* parent, const QString& title, const QString& filter,
                        const std::function<QString()>& suggest,
                        const std::function<ExportOutcome(const QString&)>& write) {
    QString suggested;
    try {
        suggested = suggest();
    } catch (const CompassError& error) {
        // A name that cannot be suggested ends the export before the picker opens. Only this step
        // is guarded; an exception from `write` reaches the caller.
        show_message(dialogs, parent, export_failure_message(error.description()));
        return;
    }
    const QString chosen = dialogs.choose_save_file(parent, title, suggested, filter);
    // An empty path means the user cancelled, so nothing is written or shown.
    if (chosen.isEmpty())
        return;
    show_messages(dialogs, parent, write(chosen).messages);
}

void export_csv_with_picker(Dialogs& dialogs, QWidget* parent, const QString& title,
                            const std::function<QString()>& suggest,
                            const std::function<ExportOutcome(const QString&)>& write) {
    export_with_picker(dialogs, parent, title, QStringLiteral("CSV文件 (*.csv);;所有文件 (*.*)"), suggest, write);
}

}  // namespace dc
