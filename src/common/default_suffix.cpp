/*
 * A name such as "report.v2" already counts as having an extension and stays unchanged.
 */
#include "common/default_suffix.h"

#include <QFileInfo>

namespace dc {

QString with_default_suffix(const QString& path, const QString& suffix) {
    return QFileInfo(path).suffix().isEmpty() ? path + suffix : path;
}

}  // namespace dc
