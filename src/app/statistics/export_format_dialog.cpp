/*
 * Asks which formats to export and passes the ticked ones to the callback given by the opener. The
 * constructor builds the boxes and buttons, and confirm reads the boxes when the button is
 * clicked: an empty choice brings a warning, any other closes the dialog and then runs the
 * callback. Cancelling goes to reject and never reaches the callback. The dialog deletes itself
 * when closed, so it has to be created with new, and no pointer to it may be used afterwards.
 */
#include "app/statistics/export_format_dialog.h"

#include "app/dialogs/dialogs.h"
#include "app/support/app_fonts.h"
#include "app/support/widget_helpers.h"
#include "export/export_commands.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace dc {

namespace {

constexpr int dialog_width = 400;
constexpr int dialog_height = 250;

QCheckBox* make_format_box(const QString& label, const char* name, bool checked) {
    QCheckBox* box = make_check_box(label, QString::fromLatin1(name), checked);
    box->setContentsMargins(20, 5, 20, 5);
    return box;
}

}  // namespace

ExportFormatDialog::ExportFormatDialog(Dialogs& dialogs_, std::function<void(const ExportFormats&)> confirmed,
                                       QWidget* parent)
    : QDialog(parent), dialogs(dialogs_), on_confirmed(std::move(confirmed)) {
    setObjectName(QStringLiteral("export_format_dialog"));
    setWindowTitle(QStringLiteral("选择导出格式"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    // The size is set before centring, because centre_on_screen reads width() and height().
    resize(dialog_width, dialog_height);
    centre_on_screen();

    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(QStringLiteral("请选择要导出的格式（可多选）："));
    prompt->setFont(yahei_font(10));
    prompt->setContentsMargins(0, 10, 0, 10);
    layout->addWidget(prompt, 0, Qt::AlignHCenter);

    // TXT and Excel start ticked, so confirming without a change exports these two.
    txt_check = make_format_box(QStringLiteral("TXT文本格式"), "export_txt_check", true);
    csv_check = make_format_box(QStringLiteral("CSV表格格式"), "export_csv_check", false);
    xlsx_check = make_format_box(QStringLiteral("Excel表格格式"), "export_xlsx_check", true);
    auto* formats = new QVBoxLayout;
    formats->setContentsMargins(0, 10, 0, 10);
    for (QCheckBox* box : {txt_check, csv_check, xlsx_check}) {
        formats->addWidget(box, 0, Qt::AlignLeft);
    }
    layout->addLayout(formats);

    auto* confirm_button = make_button(QStringLiteral("确定导出"), QStringLiteral("confirm_export_button"));
    auto* cancel_button = make_button(QStringLiteral("取消"), QStringLiteral("cancel_export_button"));
    connect(confirm_button, &QPushButton::clicked, this, &ExportFormatDialog::confirm);
    connect(cancel_button, &QPushButton::clicked, this, &QDialog::reject);
    QWidget* buttons = make_row({confirm_button, cancel_button}, true);
    buttons->setContentsMargins(0, 20, 0, 20);
    layout->addWidget(buttons);
}

void ExportFormatDialog::centre_on_screen() {
    const QScreen* screen = this->screen();
    // Without a screen there is nothing to measure, and the window keeps its default place.
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    // On a screen of 1920 by 1080 the 400 by 250 dialog goes to x = 960 - 200 = 760 and y = 540 -
    // 125 = 415.
    move(area.width() / 2 - width() / 2, area.height() / 2 - height() / 2);
}

void ExportFormatDialog::confirm() {
    const ExportFormats chosen =
        chosen_export_formats(txt_check->isChecked(), csv_check->isChecked(), xlsx_check->isChecked());
    if (chosen.empty()) {
        show_message(dialogs, this, no_export_format_warning());
        return;
    }
    close();
    // Still reachable after close(): Qt carries out the deletion later, from the event loop, not
    // inside close().
    on_confirmed(chosen);
}

}  // namespace dc
