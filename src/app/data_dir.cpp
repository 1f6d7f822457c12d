/*
 * Derives the path from the executable's directory, which Qt needs a QCoreApplication to know.
 */
#include "app/data_dir.h"

#include <QCoreApplication>
#include <QDir>

namespace dc {

QString get_data_dir() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data"));
}

}  // namespace dc
