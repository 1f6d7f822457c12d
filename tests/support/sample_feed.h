#pragma once

#include "draws/lottery_kind.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace dc::test {

// One well-formed feed line of `kind`: the issue, a date, the drawn digits (missing ones
// default to 1, 2, 3, 4, 5), then fixed filler up to the kind's field count, joined by
// `separator`.
QString feed_line(LotteryKind kind, const QString& issue, const QStringList& digits = {},
                  const QString& separator = QStringLiteral(" "));
QString feed_line(LotteryKind kind, std::int64_t issue, const QStringList& digits = {});

// A feed with one line per issue, in the order given, each line ended by a line feed.
QString sample_feed(LotteryKind kind, const std::vector<std::int64_t>& issues);

}  // namespace dc::test
