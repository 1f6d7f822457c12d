#include "history/data_file_lock.h"

#include "common/compass_error.h"

namespace dc {

namespace {

// How long a save waits for another window's save to finish, and when a lock counts as
// abandoned. A save takes milliseconds; a process killed while it made its lock file can
// leave one without an owner to check, which only its age then frees.
constexpr int lock_wait_ms = 10000;
constexpr int stale_lock_ms = 5000;

}  // namespace

DataFileLock::DataFileLock(const QString& path, const QString& busy_text) : lock(path + QStringLiteral(".lock")) {
    lock.setStaleLockTime(stale_lock_ms);
    if (!lock.tryLock(lock_wait_ms))
        throw CompassError(busy_text);
}

}  // namespace dc
