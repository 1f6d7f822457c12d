#pragma once

#include <QByteArray>

namespace dc::test {

// A 3D feed of 32 draws worked by hand, 2024001 to 2024032, oldest first. Each of the
// first 30 repeats one digit in every position: 3 once, then 1 twelve times, 2 ten times
// and 3 seven times. So before 2024031 the three hot digits of every position over 30
// draws are 1, 2, 3 (12, 10 and 8 times), and again before 2024032 (13, 10, 7 in the
// first position, 12, 11, 7 in the second, 12, 10, 8 in the third): no tie for the
// ranking to break. 2024031 is 1 2 3, a hit of "123/123/123"; 2024032 is 4 5 6, a miss.
// No draw has a prize of its own, so the fixed prizes pay.
QByteArray hand_tracking_feed();

}  // namespace dc::test
