#pragma once

#include "draws/draw_table.h"
#include "draws/lottery_kind.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace dc {

// The data directory's "draws" folder: each kind's last download or import is kept there,
// so it can be loaded again without the server, and the import picker opens there.
QString draws_folder(const QString& data_dir);

// "<data dir>/draws/3d_asc.txt" and the like: the file name the feed has on the server.
QString kept_feed_path(const QString& data_dir, LotteryKind kind);

// Keeps a downloaded feed exactly as it came, in place of the one kept before. Runs on the
// download worker. The download has succeeded whatever happens here, so a failure is one
// line on standard error and nothing more.
void keep_downloaded_feed(const QString& data_dir, LotteryKind kind, const QByteArray& feed);

// Keeps an imported table as its feed, oldest draw first as a download has it, in place of
// the one kept before. Runs on the import worker; a failure is one line on standard error,
// as for a download.
void keep_imported_table(const QString& data_dir, LotteryKind kind, const DrawTable& table);

// Where the import picker opens: the "draws" folder, created when missing, or the data
// directory itself when it cannot be.
QString import_start_folder(const QString& data_dir);

// One kind's kept file as read back: its table, or why it could not be used.
struct KeptTable {
    LotteryKind kind = LotteryKind::D3;
    QString path;
    DrawTablePtr table;
    std::optional<QString> failure;
};

// Reads every kind's kept file that exists, in kind order; a kind without one is left
// out. A damaged file gives its failure and no table. Runs on a worker.
std::vector<KeptTable> read_kept_tables(const QString& data_dir);

// The box after loading the kept files: each kind's rows or failure, one line a kind
// ("3D：8223条记录", "P5：文件已损坏…"), kinds without a kept file named as such.
QString kept_tables_summary(const std::vector<KeptTable>& read);
// The box when no kind has a kept file yet.
QString no_kept_tables_message(const QString& data_dir);

}  // namespace dc
