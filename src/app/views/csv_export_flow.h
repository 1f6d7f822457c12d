#pragma once

#include "export/export_outcome.h"

#include <QString>
#include <functional>

class QWidget;

namespace dc {

class Dialogs;

// The export of an analysis tab: the save picker titled `title` with `filter`, starting at
// the path `suggest` gives (an error box instead when the exports directory cannot be
// made), then `write` at the chosen path and its box. A cancelled picker writes and shows
// nothing.
void export_with_picker(Dialogs& dialogs, QWidget* parent, const QString& title, const QString& filter,
                        const std::function<QString()>& suggest,
                        const std::function<ExportOutcome(const QString&)>& write);

// The same for a CSV file.
void export_csv_with_picker(Dialogs& dialogs, QWidget* parent, const QString& title,
                            const std::function<QString()>& suggest,
                            const std::function<ExportOutcome(const QString&)>& write);

}  // namespace dc
