/*
 * Works out where draw data lies under the data folder and stores downloaded feeds there. The
 * folder is created only when a feed is kept or an import asks for its start folder. Keeping a
 * feed is best effort: a folder that can't be made or a failed write becomes one line on standard
 * error, and the caller gets no result to check.
 */
#include "app/support/draw_files.h"

#include "common/compass_error.h"
#include "common/directory_tree.h"
#include "common/file_error.h"
#include "common/text_file.h"

#include <QDir>
#include <cstdio>

namespace dc {

QString draws_folder(const QString& data_dir) {
    return QDir(data_dir).filePath(QStringLiteral("draws"));
}

// With the leading slash left on, filePath() would take the feed's path as absolute and leave the
// data folder.
QString kept_feed_path(const QString& data_dir, LotteryKind kind) {
    // The feed's path on the server without its leading "/".
    return QDir(draws_folder(data_dir)).filePath(feed_path(kind).mid(1));
}

void keep_downloaded_feed(const QString& data_dir, LotteryKind kind, const QByteArray& feed) {
    const QString path = kept_feed_path(data_dir, kind);
    QString failure;
    if (auto folder_failure = create_directory_tree(draws_folder(data_dir))) {
        failure = file_failure_text(FileAccess::Write, path, *folder_failure);
    } else {
        try {
            write_binary_file(path, feed);
            return;
        } catch (...) {
            failure = current_failure_description();  // it names the file
        }
    }
    const QString line = QStringLiteral("保存下载的%1数据失败：").arg(kind_text(kind)) + failure;
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    std::fflush(stderr);
}

QString import_start_folder(const QString& data_dir) {
    const QString folder = draws_folder(data_dir);
    // create_directory_tree() gives a value only on failure, and then the data folder itself is
    // the start.
    return create_directory_tree(folder) ? data_dir : folder;
}

}  // namespace dc
