#pragma once

#include "draws/draw_table.h"

#include <QString>
#include <QStringView>
#include <array>

namespace dc {

// What a text's lines look like to the feed format: the lines that start with a whole
// number, and how many of them have each kind's number of fields (17 or more, 12, 10).
struct FeedSurvey {
    int numbered_lines = 0;
    std::array<int, all_lottery_kinds.size()> lines_of_kind{};
    // Whether some line is plainly a CSV row: split at a comma or semicolon right after
    // its first word, or at tabs into cells that hold spaces or a header's names.
    bool delimited = false;

    // A feed: most numbered lines have a kind's field count and none is a CSV row.
    bool is_feed() const;
};
FeedSurvey survey_feed(QStringView text);

// A feed-format text read by the download's parser, after checking that its lines have
// the kind's number of fields rather than another kind's. Draws repeated with the same
// digits are kept once. Throws CompassError with the reason when it holds another kind,
// no usable line, or one issue with two different draws.
DrawTable import_feed(const QString& text, const FeedSurvey& survey, LotteryKind kind);

}  // namespace dc
