#pragma once

#include "common/compass_error.h"
#include "draws/lottery_kind.h"

#include <QString>
#include <cstdint>

namespace dc {

// Why an import was refused, as the user reads it after "导入{kind}数据失败：".

// The refusal of a file that plainly holds another kind's draws, with one of the reasons
// below: a command that was handed the wrong file can say so apart from a broken one.
class OtherKindError : public CompassError {
public:
    using CompassError::CompassError;
};

// Not one line or row held a draw.
QString no_usable_draws_reason();
// A feed whose lines have another kind's number of fields.
QString other_kind_feed_reason(LotteryKind found, LotteryKind wanted);
// A CSV text or a workbook with `digits` digits per draw where `wanted` has another count.
QString other_kind_digits_reason(int digits, LotteryKind wanted);
// One issue number given two different draws.
QString conflicting_issue_reason(std::int64_t issue);
// A file that starts like a workbook but cannot be read as one; `detail` says what failed.
QString unreadable_workbook_reason(const QString& detail);

}  // namespace dc
