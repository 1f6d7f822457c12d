#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace dc::test {

// How each entry's bytes lie in the archive: deflated as spreadsheet programs write them, or
// stored, so that every input byte the fuzz target wraps reaches the reader as it came.
enum class ZipMethod { deflate, store };

// A zip archive of the given entries (name, bytes) in that order, made in memory with
// libzip; names are stored as UTF-8. Throws std::runtime_error with libzip's reason when
// it cannot be made.
QByteArray zip_of(const std::vector<std::pair<QString, QByteArray>>& entries, ZipMethod method = ZipMethod::deflate);

}  // namespace dc::test
