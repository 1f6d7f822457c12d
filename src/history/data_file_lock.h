#pragma once

#include <QLockFile>
#include <QString>

namespace dc {

// Held while a file of the data directory is read, changed and replaced: two windows on
// one data directory then each see the other's change instead of dropping it.
class DataFileLock {
public:
    // Waits for another window's save to finish. Throws CompassError with `busy_text` when
    // it does not within the wait.
    DataFileLock(const QString& path, const QString& busy_text);

private:
    QLockFile lock;
};

}  // namespace dc
