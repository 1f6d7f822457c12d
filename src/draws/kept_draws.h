#pragma once

#include "draws/lottery_kind.h"

#include <QByteArray>
#include <QString>

namespace dc {

// The data directory's "draws" folder: each kind's last download is kept there, so it can
// be imported again without the server, and the import picker opens there.
QString draws_folder(const QString& data_dir);

// "<data dir>/draws/3d_asc.txt" and the like: the file name the feed has on the server.
QString kept_feed_path(const QString& data_dir, LotteryKind kind);

// Keeps a downloaded feed exactly as it came, in place of the one kept before. Runs on the
// download worker. The download has succeeded whatever happens here, so a failure is one
// line on standard error and nothing more.
void keep_downloaded_feed(const QString& data_dir, LotteryKind kind, const QByteArray& feed);

// Where the import picker opens: the "draws" folder, created when missing, or the data
// directory itself when it cannot be.
QString import_start_folder(const QString& data_dir);

}  // namespace dc
