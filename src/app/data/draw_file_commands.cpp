#include "app/data/draw_file_commands.h"

#include "app/data/draw_data.h"
#include "app/data/update_panel.h"
#include "app/dialogs/dialogs.h"
#include "app/session.h"
#include "common/background_task.h"
#include "common/compass_error.h"
#include "draws/import/draw_import.h"

#include <QWidget>
#include <algorithm>
#include <system_error>

namespace dc {

namespace {

// The file kinds the import tells apart by their content; the extensions only help the
// user find them.
const QString import_filter = QStringLiteral("开奖数据 (*.txt *.csv *.xlsx);;所有文件 (*)");

QString import_picker_title(LotteryKind kind) {
    return QStringLiteral("导入%1数据").arg(kind_text(kind));
}

// The worker's whole job, as a download's: read, parse, keep. A failure hands back no
// table, so the kind keeps the one it had.
TableResult import_file(const QString& path, const QString& data_dir, LotteryKind kind) {
    try {
        auto table = std::make_shared<const DrawTable>(import_draw_file(path, kind));
        keep_imported_table(data_dir, kind, *table);
        return {kind, std::move(table), std::nullopt};
    } catch (...) {
        return {kind, nullptr, current_failure_description()};
    }
}

}  // namespace

DrawFileCommands::DrawFileCommands(Session& session, Dialogs& dialogs, QWidget* parent)
    : QObject(parent), session(session), dialogs(dialogs), parent(parent) {}

QWidget* DrawFileCommands::window() const {
    return parent->window();
}

void DrawFileCommands::import_data() {
    // The kind as it stands at the press: the picker's title names it.
    const LotteryKind kind = session.draws().selected_kind();
    const QString path = dialogs.choose_open_file(window(), import_picker_title(kind),
                                                  import_start_folder(session.data_dir()), import_filter);
    if (path.isEmpty()) {
        return;
    }
    session.loading_started(kind, TableSource::Import);
    try {
        start_import(path, kind);
    } catch (const std::system_error& error) {
        // No thread to read with: this import fails like any other.
        show_import_outcome({kind, nullptr, QString::fromLocal8Bit(error.what())});
    }
}

void DrawFileCommands::start_import(const QString& path, LotteryKind kind) {
    run_in_background([path, data_dir = session.data_dir(), kind] { return import_file(path, data_dir, kind); }, this,
                      [this](const TableResult& result) { show_import_outcome(result); });
}

void DrawFileCommands::show_import_outcome(const TableResult& result) {
    // As a download's: the session's steps first, then the one box over them.
    if (result.failure) {
        session.loading_failed(result.kind, TableSource::Import);
        dialogs.error(window(), QStringLiteral("错误"), import_failed_message(result.kind, *result.failure));
        return;
    }
    const std::size_t rows = result.table->row_count();
    session.table_arrived(result.kind, result.table, TableSource::Import);
    dialogs.info(window(), QStringLiteral("成功"), import_succeeded_message(result.kind, rows));
}

void DrawFileCommands::load_kept_data() {
    session.loading_started(session.draws().selected_kind(), TableSource::Kept);
    try {
        run_in_background([data_dir = session.data_dir()] { return read_kept_tables(data_dir); }, this,
                          [this](const std::vector<KeptTable>& read) { show_kept_tables(read); });
    } catch (const std::system_error& error) {
        // No thread to read with: nothing is loaded, and the box says why.
        session.loading_failed(session.draws().selected_kind(), TableSource::Kept);
        dialogs.error(window(), QStringLiteral("错误"), QString::fromLocal8Bit(error.what()));
    }
}

void DrawFileCommands::show_kept_tables(const std::vector<KeptTable>& read) {
    if (read.empty()) {
        session.set_status(QStringLiteral("没有保存的数据"), StatusColour::Gray);
        dialogs.info(window(), QStringLiteral("提示"), no_kept_tables_message(session.data_dir()));
        return;
    }
    // Each table that could be read arrives as an import's does, in kind order.
    for (const KeptTable& kept : read) {
        if (kept.table)
            session.table_arrived(kept.kind, kept.table, TableSource::Kept);
    }
    const auto failed = std::count_if(read.begin(), read.end(), [](const KeptTable& kept) { return kept.failure; });
    const QString summary = kept_tables_summary(read);
    if (failed == 0) {
        dialogs.info(window(), QStringLiteral("成功"), summary);
    } else if (failed == static_cast<std::ptrdiff_t>(read.size())) {
        session.loading_failed(read.front().kind, TableSource::Kept);
        dialogs.error(window(), QStringLiteral("错误"), summary);
    } else {
        dialogs.warning(window(), QStringLiteral("警告"), summary);
    }
}

}  // namespace dc
