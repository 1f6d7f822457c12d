/*
 * Runs the export commands for the current statistics run from a button and its context menu. Each
 * route ends in run_export_command, which checks on the GUI thread whether there is something to
 * export, takes what the files need and hands the writing to a background worker. The routes
 * differ only in the command they pass and in what they ask the user first. A CompassError thrown
 * on the way is turned into messages for the user.
 */
#include "app/statistics/statistics_exports.h"

#include "app/dialogs/dialogs.h"
#include "app/session.h"
#include "app/statistics/export_format_dialog.h"
#include "app/statistics/statistics_state.h"
#include "app/views/background_export.h"
#include "app/views/result_tabs.h"
#include "common/compass_error.h"
#include "export/export_commands.h"
#include "export/export_failure.h"
#include "export/exports_directory.h"

#include <QMenu>
#include <QPushButton>
#include <cstdio>

namespace dc {

namespace {

// This also runs on the worker thread, so it only builds the messages and touches no widget;
// showing them is left to the caller.
UserMessages directory_failure(const CompassError& error) {
    // Without a box the user would see nothing at all happen.
    std::fprintf(stderr, "%s\n", qUtf8Printable(error.description()));
    return {export_failure_message(error.description())};
}

void report_directory_failure(Dialogs& dialogs, QWidget* parent, const CompassError& error) {
    show_messages(dialogs, parent, directory_failure(error));
}

}  // namespace

StatisticsExports::StatisticsExports(Session& session, Dialogs& dialogs, const ResultTabs& results,
                                     QPushButton* export_button, QObject* parent)
    : QObject(parent), session(session), dialogs(dialogs), results(results), export_button(export_button) {
    create_export_menu();
    // With this policy the button emits customContextMenuRequested instead of handling the event
    // itself. The signal's position is relative to the button, while the menu needs a screen
    // position.
    export_button->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(export_button, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { open_export_menu(this->export_button->mapToGlobal(position)); });
}

void StatisticsExports::create_export_menu() {
    // The button is the menu's parent, so the menu is deleted with it.
    export_menu = new QMenu(export_button);
    export_menu->setObjectName(QStringLiteral("export_menu"));
    export_menu->setTearOffEnabled(false);
    export_menu->addAction(QStringLiteral("快速导出（自动命名）"), this, &StatisticsExports::quick_export);
    export_menu->addAction(QStringLiteral("导出TXT"), this, [this] { export_with_format(ExportFormat::Txt); });
    export_menu->addAction(QStringLiteral("导出CSV"), this, [this] { export_with_format(ExportFormat::Csv); });
    export_menu->addAction(QStringLiteral("导出Excel"), this, [this] { export_with_format(ExportFormat::Xlsx); });
    export_menu->addSeparator();
    export_menu->addAction(QStringLiteral("多格式导出（可选多种格式）"), this, &StatisticsExports::export_results);
}

void StatisticsExports::open_export_menu(const QPoint& global_position) {
    // Until a statistics run exists there is nothing to export.
    if (!export_button->isEnabled()) {
        return;
    }
    export_menu->popup(global_position);
}

void StatisticsExports::run_export_command(const ExportCommand& command) {
    // Taken now, on the GUI thread: a statistics run or a back-test report finishing while
    // the worker writes changes nothing in the files.
    const ExportSource source{session.statistics().current_run().get(), results.report_text()};
    if (auto refusal = export_refusal(source)) {
        show_message(dialogs, export_button->window(), *refusal);
        return;
    }
    run_export_in_background(
        dialogs, export_button,
        [run = session.statistics().current_run(), text = source.result_text, command]() -> UserMessages {
            try {
                // The source is built anew from the captured values, so its pointer stays valid
                // for the whole command.
                return command(ExportSource{run.get(), text}).messages;
            } catch (const CompassError& error) {
                return directory_failure(error);
            }
        });
}

void StatisticsExports::quick_export() {
    // The data directory is copied into the command, so the worker never reads the session. The
    // dc:: prefix is needed here and in the other commands because the method of the same name
    // hides the free function.
    run_export_command(
        [data_dir = session.data_dir()](const ExportSource& source) { return dc::quick_export(source, data_dir); });
}

void StatisticsExports::export_with_format(ExportFormat format) {
    run_export_command([format, data_dir = session.data_dir()](const ExportSource& source) {
        return dc::export_with_format(source, format, data_dir);
    });
}

void StatisticsExports::export_results() {
    QWidget* parent = export_button->window();
    // Asks for a refusal before the dialog opens, so the user does not choose formats for nothing.
    // The text is left empty here; run_export_command checks again with the real one.
    if (auto refusal = export_refusal(ExportSource{session.statistics().current_run().get(), {}})) {
        show_message(dialogs, parent, *refusal);
        return;
    }
    // The dialog does not block: this method returns after show(), and the chosen formats arrive
    // later through the callback.
    auto* dialog = new ExportFormatDialog(
        dialogs, [this](const ExportFormats& formats) { export_formats(formats); }, parent);
    dialog->show();
}

void StatisticsExports::export_formats(const ExportFormats& formats) {
    QWidget* parent = export_button->window();
    QString exports_directory;
    // The exports directory has to exist before the picker opens in it. If it can't be made, the
    // user gets the message and no picker.
    try {
        exports_directory = ensure_exports_directory(session.data_dir());
    } catch (const CompassError& error) {
        report_directory_failure(dialogs, parent, error);
        return;
    }
    const QString directory = dialogs.choose_directory(parent, QStringLiteral("选择保存位置"), exports_directory);
    // No directory chosen means no export and no message.
    if (directory.isEmpty()) {
        return;
    }
    // The result area is read after the picker: it is what the user sees when the files
    // are written.
    run_export_command(
        [formats, directory](const ExportSource& source) { return dc::export_results(source, formats, directory); });
}

}  // namespace dc
