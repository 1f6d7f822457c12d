#include "app/data/draw_data.h"
#include "app/data/update_panel.h"
#include "app/dialogs/dialogs.h"
#include "common/background_task.h"
#include "common/compass_error.h"
#include "draws/import/draw_import.h"
#include "draws/kept_draws.h"

#include <system_error>

namespace dc {

namespace {

// The file kinds the import tells apart by their content; the extensions only help the
// user find them.
const QString import_filter = QStringLiteral("开奖数据 (*.txt *.csv *.xlsx);;所有文件 (*)");

QString import_picker_title(LotteryKind kind) {
    return QStringLiteral("导入%1数据").arg(kind_text(kind));
}

// The worker's whole job, as a download's: read and parse. A failure hands back no
// table, so the kind keeps the one it had.
TableResult import_file(const QString& path, LotteryKind kind) {
    try {
        return {kind, std::make_shared<const DrawTable>(import_draw_file(path, kind)), std::nullopt};
    } catch (...) {
        return {kind, nullptr, current_failure_description()};
    }
}

}  // namespace

void UpdatePanel::import_data() {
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

void UpdatePanel::start_import(const QString& path, LotteryKind kind) {
    run_in_background([path, kind] { return import_file(path, kind); }, this,
                      [this](const TableResult& result) { show_import_outcome(result); });
}

void UpdatePanel::show_import_outcome(const TableResult& result) {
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

}  // namespace dc
