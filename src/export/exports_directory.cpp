/*
 * Locates the exports directory under a data directory and makes sure it exists before handing out
 * any path in it.
 */
#include "export/exports_directory.h"

#include "common/data_folders.h"
#include "common/directory_tree.h"

#include <QDir>

namespace dc {

QString ensure_exports_directory(const QString& data_dir) {
    QString directory = QDir(data_dir).filePath(exports_folder_name());
    // Throws on failure, so a returned path names a directory that exists.
    require_directory_tree(directory);
    return directory;
}

QString path_in_exports_directory(const QString& data_dir, const QString& file_name) {
    return QDir(ensure_exports_directory(data_dir)).filePath(file_name);
}

}  // namespace dc
