#include "export/exports_directory.h"

#include "common/directory_tree.h"

#include <QDir>

namespace dc {

QString exports_directory_path(const QString& data_dir) {
    return QDir(data_dir).filePath(QStringLiteral("exports"));
}

QString ensure_exports_directory(const QString& data_dir) {
    const QString directory = exports_directory_path(data_dir);
    require_directory_tree(directory);
    return directory;
}

}  // namespace dc
