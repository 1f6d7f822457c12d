/*
 * Judges whether a text is in the feed format and reads it as a table of the wanted kind.
 * survey_feed gathers counts in one pass over the lines; FeedSurvey::is_feed decides from them,
 * and import_feed uses them to refuse another kind's text before parsing. The survey must
 * therefore come from the same text that is imported. Parsed rows then go through without_repeats.
 */
#include "draws/import/feed_import.h"

#include "common/compass_error.h"
#include "common/trim_space.h"
#include "common/whole_number.h"
#include "draws/feed_parser.h"
#include "draws/import/distinct_draws.h"
#include "draws/import/header_names.h"
#include "draws/import/import_reasons.h"

#include <algorithm>
#include <optional>

namespace dc {
namespace {

// The kind whose feed lines have this many fields; longer lines are 3D's, whose parser
// keeps a line's first 17 fields.
std::optional<LotteryKind> kind_with_fields(int fields) {
    // Tested before the exact matches: 17 and 18 fields both give 3D, while 13 match no kind and
    // the line counts only as numbered.
    if (fields >= field_count(LotteryKind::D3))
        return LotteryKind::D3;
    for (LotteryKind kind : all_lottery_kinds)
        if (fields == field_count(kind))
            return kind;
    return std::nullopt;
}

QStringView first_word(QStringView line) {
    qsizetype end = 0;
    while (end < line.size() && !line[end].isSpace())
        ++end;
    return line.first(end);
}

// Fields split at white space, counted up to one more than the longest kind's.
int count_fields(QStringView line) {
    int fields = 0;
    bool in_field = false;
    for (qsizetype i = 0; i < line.size() && fields <= max_fields; ++i) {
        const bool space = line[i].isSpace();
        fields += !space && !in_field;
        in_field = !space;
    }
    return fields;
}

// "2026001,2026-01-01,..." and "2026001 ;...": the delimiter comes right after the issue.
bool split_after_first_word(QStringView line, QChar delimiter) {
    // Only the first delimiter matters: in "2026001 2026-01-01 9,4,8" the text before the comma
    // holds a space, so the line is not taken for CSV.
    const qsizetype at = line.indexOf(delimiter);
    if (at < 0)
        return false;
    const QStringView before = trim_space(line.first(at));
    return std::none_of(before.begin(), before.end(), [](QChar c) { return c.isSpace(); });
}

// A tab alone decides nothing, since count_fields takes it as white space like any other.
bool tab_separated_row(QStringView line) {
    if (!line.contains(u'\t'))
        return false;
    for (QStringView cell : line.tokenize(u'\t')) {
        const QStringView text = trim_space(cell);
        if (is_column_name(text) || std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); }))
            return true;
    }
    return false;
}

// The kind must be in all_lottery_kinds; otherwise the index is one past the end of lines_of_kind.
std::size_t index_of(LotteryKind kind) {
    return static_cast<std::size_t>(std::find(all_lottery_kinds.begin(), all_lottery_kinds.end(), kind) -
                                    all_lottery_kinds.begin());
}

}  // namespace

bool FeedSurvey::is_feed() const {
    int classed = 0;
    for (int lines : lines_of_kind)
        classed += lines;
    return !delimited && classed > 0 && classed * 2 >= numbered_lines;
}

FeedSurvey survey_feed(QStringView text) {
    FeedSurvey survey;
    for (QStringView raw : text.tokenize(u'\n')) {
        const QStringView line = trim_space(raw);
        if (line.isEmpty() || line.front() == u'<')
            continue;
        // Comes before the issue check so that a header row, which starts with no number, can
        // still mark the text as delimited.
        survey.delimited = survey.delimited || tab_separated_row(line);
        std::int64_t issue = 0;
        if (!parse_plain_integer(first_word(line), issue))
            continue;
        ++survey.numbered_lines;
        survey.delimited = survey.delimited || split_after_first_word(line, u',') || split_after_first_word(line, u';');
        if (const auto kind = kind_with_fields(count_fields(line)))
            ++survey.lines_of_kind[index_of(*kind)];
    }
    return survey;
}

DrawTable import_feed(const QString& text, const FeedSurvey& survey, LotteryKind kind) {
    // Starting from the wanted kind with a strict comparison lets it win ties, such as 4 lines
    // each.
    LotteryKind most = kind;
    for (LotteryKind other : all_lottery_kinds)
        if (survey.lines_of_kind[index_of(other)] > survey.lines_of_kind[index_of(most)])
            most = other;
    // A longer line parses as a shorter kind's too, into rows of garbage: refuse instead.
    if (most != kind)
        throw OtherKindError(other_kind_feed_reason(most, kind));
    std::optional<DrawTable> table;
    // Only the parse is inside the try: a conflict thrown by without_repeats must reach the caller
    // with its own reason.
    try {
        table.emplace(parse_feed(text, kind));
    } catch (const CompassError&) {
        throw CompassError(no_usable_draws_reason());
    }
    return without_repeats(std::move(*table), text);
}

}  // namespace dc
