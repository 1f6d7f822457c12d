#pragma once

#include "export/export_format.h"

#include <QDialog>
#include <functional>

class QCheckBox;

namespace dc {

class Dialogs;

// "选择导出格式": three format check boxes and "确定导出" / "取消". It holds the input of
// the whole application while open, and starts from the same ticks at every opening.
class ExportFormatDialog : public QDialog {
    Q_OBJECT

public:
    // `confirmed` runs with the ticked formats (in the order txt, csv, xlsx) after the
    // dialog has closed itself.
    ExportFormatDialog(Dialogs& dialogs, std::function<void(const ExportFormats&)> confirmed, QWidget* parent);

    // "确定导出": refuses with a warning, and stays open, when nothing is ticked.
    void confirm();

private:
    void centre_on_screen();

    Dialogs& dialogs;
    std::function<void(const ExportFormats&)> on_confirmed;
    QCheckBox* txt_check = nullptr;
    QCheckBox* csv_check = nullptr;
    QCheckBox* xlsx_check = nullptr;
};

}  // namespace dc
