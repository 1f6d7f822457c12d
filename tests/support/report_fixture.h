#pragma once

// A twelve-draw history small enough to work out by hand. Newest first, with issues
// 2024012 down to 2024001:
//   523 523 309 528 146 328 806 149 026 908 246 713
// Draw 2024012 looks back at the eleven draws after it, draw 2024011 at ten; every
// older draw has fewer than ten earlier draws. Worked out:
//   2024012: hot 531/204/683 (four: 5318/2041/6839), cold 809/104/398 (8092/1042/3986)
//   2024011: hot 315/024/689 (3158/0241/6893), cold 580/102/398 (5809/1024/3986)
// The P5 variant adds 第四位 2 then 1 in every older draw (so 2024012 misses there) and
// 第五位 0 throughout.

#include "draws/draw_table.h"
#include "support/validation_fixtures.h"
#include "validation/validation_engine.h"
#include "validation/validation_run.h"

namespace dc::test {

inline DrawTable hand_worked_table(LotteryKind kind) {
    const std::vector<std::vector<int>> digits{{5, 2, 3}, {5, 2, 3}, {3, 0, 9}, {5, 2, 8}, {1, 4, 6}, {3, 2, 8},
                                               {8, 0, 6}, {1, 4, 9}, {0, 2, 6}, {9, 0, 8}, {2, 4, 6}, {7, 1, 3}};
    std::vector<DigitFields> rows = digits_rows(digits);
    if (kind == LotteryKind::P5)
        for (std::size_t r = 0; r < rows.size(); ++r)
            rows[r] << (r == 0 ? QStringLiteral("2") : QStringLiteral("1")) << QStringLiteral("0");
    return table_from_digits(kind, rows, 2024012);
}

// The hand-worked table's back-test as a finished run, stamped 2024-05-06 07:08:09.
inline ValidationRun hand_worked_run(LotteryKind kind, std::int64_t periods, bool cold) {
    ValidationRun run;
    run.kind = kind;
    run.validation_periods = periods;
    run.validate_cold = cold;
    run.results = perform_historical_validation(hand_worked_table(kind), kind, periods, cold);
    run.timestamp = QStringLiteral("2024-05-06 07:08:09");
    return run;
}

}  // namespace dc::test
