#pragma once

#include <QStringList>

namespace dc::test {

// The back-test's own ranking of one position in one window, written the plain way for the
// reference back-test; the engine must rank exactly like this. `values` are the usable
// digit texts, newest draw first. Only digits that occur are ranked; a tie goes to the
// digit seen most recently (its first occurrence in `values` comes earlier), and a
// selection is never padded: fewer than `n` distinct digits select all of them.

// The `n` most frequent digits, most frequent first.
QStringList window_hot_digits(const QStringList& values, int n);
// The `n` least frequent of the digits that occur, least frequent first.
QStringList window_cold_digits(const QStringList& values, int n);

}  // namespace dc::test
