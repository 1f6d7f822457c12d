/*
 * Stores the latest feed of each kind in one file under the data directory and reads those files
 * back. Both writers go through keep_file(), which turns a failure into a line on standard error,
 * while read_kept_tables() parses each file with import_draw_file() and records a failure beside
 * its path. Writing and reading both take the path from kept_feed_path(), so what one run keeps
 * the next one finds.
 */
#include "draws/kept_draws.h"

#include "common/compass_error.h"
#include "common/data_folders.h"
#include "common/directory_tree.h"
#include "common/file_error.h"
#include "common/text_file.h"
#include "draws/import/draw_import.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace dc {

namespace {

// Writes one kept file; the load or download that produced it has succeeded whatever
// happens here, so a failure is one line on standard error.
void keep_file(const QString& data_dir, LotteryKind kind, const QString& what,
               const std::function<void(const QString&)>& write) {
    const QString path = kept_feed_path(data_dir, kind);
    QString failure;
    // The result holds a value only on failure, so the write is tried just when the folder is
    // there.
    if (auto folder_failure = create_directory_tree(draws_folder(data_dir))) {
        failure = file_failure_text(FileAccess::Write, path, *folder_failure);
    } else {
        try {
            write(path);
            return;
        } catch (...) {
            failure = current_failure_description();  // it names the file
        }
    }
    // The failure is joined on after arg() has run, so a % in a path it names is never taken for a
    // place marker.
    const QString line = QStringLiteral("保存%1的%2数据失败：").arg(what, kind_text(kind)) + failure;
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    std::fflush(stderr);
}

}  // namespace

QString draws_folder(const QString& data_dir) {
    return QDir(data_dir).filePath(draws_folder_name());
}

QString kept_feed_path(const QString& data_dir, LotteryKind kind) {
    return feed_file_path(draws_folder(data_dir), kind);
}

void keep_downloaded_feed(const QString& data_dir, LotteryKind kind, const QByteArray& feed) {
    keep_file(data_dir, kind, QStringLiteral("下载"), [&](const QString& path) { write_binary_file(path, feed); });
}

void keep_imported_table(const QString& data_dir, LotteryKind kind, const DrawTable& table) {
    // feed_text() runs inside the callback, so an exception from it also ends in keep_file()'s
    // handler.
    keep_file(data_dir, kind, QStringLiteral("导入"),
              [&](const QString& path) { write_text_file(path, feed_text(table)); });
}

QString import_start_folder(const QString& data_dir) {
    const QString folder = draws_folder(data_dir);
    // A value here means the folder could not be made, hence the data directory comes first.
    return create_directory_tree(folder) ? data_dir : folder;
}

std::vector<KeptTable> read_kept_tables(const QString& data_dir) {
    std::vector<KeptTable> read;
    for (LotteryKind kind : all_lottery_kinds) {
        KeptTable kept{kind, kept_feed_path(data_dir, kind), nullptr, std::nullopt};
        // A kind without a file is no failure: it is skipped, and kept_tables_summary() knows it
        // by its absence.
        if (!QFileInfo(kept.path).isFile())
            continue;
        try {
            kept.table = std::make_shared<const DrawTable>(import_draw_file(kept.path, kind));
        } catch (...) {
            // The table stays null here, so an entry has either a table or a failure.
            // kept_tables_summary() relies on this: without a failure it reads the table
            // unchecked.
            kept.failure = current_failure_description();
        }
        read.push_back(std::move(kept));
    }
    return read;
}

QString kept_tables_summary(const std::vector<KeptTable>& read) {
    QStringList lines{QStringLiteral("已载入保存的数据：")};
    for (LotteryKind kind : all_lottery_kinds) {
        // Looked up by kind, not by index, since skipped kinds shift the later ones: with no 3D
        // file, a kept P3 stands at index 0.
        const auto found =
            std::find_if(read.begin(), read.end(), [kind](const KeptTable& kept) { return kept.kind == kind; });
        QString line = kind_text(kind) + QStringLiteral("：");
        if (found == read.end())
            line += QStringLiteral("没有保存的数据");
        else if (found->failure)
            line +=
                QStringLiteral("未载入，%1 无法使用：%2").arg(QDir::toNativeSeparators(found->path), *found->failure);
        else
            line += QStringLiteral("%1条记录").arg(found->table->row_count());
        lines << line;
    }
    return lines.join(u'\n');
}

QString no_kept_tables_message(const QString& data_dir) {
    return QStringLiteral("还没有保存的数据。\n每次下载或导入成功后，数据会保存在：\n%1")
        .arg(QDir::toNativeSeparators(draws_folder(data_dir)));
}

}  // namespace dc
