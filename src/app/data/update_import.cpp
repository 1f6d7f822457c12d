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

// The worker's whole job, as a download's: read, parse, publish. A failure publishes
// nothing, so the kind keeps the table it had.
TableResult import_file(const QString& path, DrawSlots& slots, LotteryKind kind) {
    try {
        auto table = std::make_shared<const DrawTable>(import_draw_file(path, kind));
        const std::size_t rows = table->row_count();
        slots.publish(kind, std::move(table));
        return {kind, rows, std::nullopt};
    } catch (...) {
        return {kind, 0, current_failure_description()};
    }
}

}  // namespace

void UpdatePanel::import_data() {
    // The kind as it stands at the press: the picker's title names it.
    const LotteryKind kind = session.selected_kind();
    const QString path = dialogs.choose_open_file(window(), import_picker_title(kind),
                                                  import_start_folder(session.data_dir()), import_filter);
    if (path.isEmpty()) {
        return;
    }
    session.import_started(kind);
    try {
        start_import(path, kind);
    } catch (const std::system_error& error) {
        // No thread to read with: this import fails like any other.
        show_import_outcome({kind, 0, QString::fromLocal8Bit(error.what())});
    }
}

void UpdatePanel::start_import(const QString& path, LotteryKind kind) {
    run_in_background([path, slots = session.draw_slots(), kind] { return import_file(path, *slots, kind); }, this,
                      [this](const TableResult& result) { show_import_outcome(result); });
}

void UpdatePanel::show_import_outcome(const TableResult& result) {
    // As a download's: the session's steps first, then the one box over them.
    if (result.failure) {
        session.import_failed(result.kind);
        dialogs.error(window(), QStringLiteral("错误"), import_failed_message(result.kind, *result.failure));
        return;
    }
    session.import_published(result.kind, result.rows);
    dialogs.info(window(), QStringLiteral("成功"), import_succeeded_message(result.kind, result.rows));
}

}  // namespace dc
