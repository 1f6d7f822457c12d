#pragma once

// The child process of the kill test: the test binary started again in this mode
// appends history records without end until it is killed.

namespace dc::test {

inline constexpr char append_history_flag[] = "--append-history-forever";

// Appends records numbered first_sequence, first_sequence + 1, ... to the history file
// at `path`, writing each number to standard output once its save has returned.
// Returns only when a save fails (status 2, the reason on standard error).
int append_history_forever(const char* path, const char* first_sequence);

}  // namespace dc::test
