/*
 * Tests a directory in two steps, the tree first and then a probe file with a unique name, and
 * returns the text of whichever step fails.
 */
#include "settings/writable_directory.h"

#include "common/directory_tree.h"

#include <QDir>
#include <QTemporaryFile>

namespace dc {

std::optional<QString> prepare_writable_directory(const QString& directory) {
    if (auto failure = create_directory_tree(directory)) {
        return failure;
    }
    QTemporaryFile probe(QDir(directory).filePath(QStringLiteral(".write_probe_XXXXXX")));
    if (!probe.open()) {
        return probe.errorString();
    }
    return std::nullopt;  // the probe is removed with `probe`
}

}  // namespace dc
