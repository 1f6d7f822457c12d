/*
 * Turns the parsed options of two subcommands into the argument structs their runs take, each
 * returned as a Command. Both go through the same helpers for the draw source and the lottery
 * kind, so the two commands read these alike. A rule or issue text that cannot be read throws
 * ArgumentError quoting it, so no half-filled struct is returned.
 */
#include "cli/track_arguments.h"

#include "common/whole_number.h"
#include "draws/issue_calendar.h"

namespace dc::cli {
namespace {

const QString kind_option = QStringLiteral("kind");

SelectionRule selection_rule(const QString& text) {
    if (auto rule = read_selection_rule(text))
        return *rule;
    throw ArgumentError{QStringLiteral("--rule must read like 30期3码热码 or 100期4码冷码 (30, 100 or 300期; 3码 or "
                                       "4码; 热码 or 冷码), not '%1'")
                            .arg(text)};
}

// An issue of either form the lotteries number their draws by: a typo such as a
// six-digit "202401" would otherwise score from a draw that never was.
std::int64_t from_issue(const QString& text) {
    const WholeNumber number = parse_whole_number(text);
    // Validity is tested first, so the value of a failed parse is never looked at.
    if (!number.is_valid() || !issue_in_year(number.value))
        throw ArgumentError{
            QStringLiteral("--from must be an issue number such as 2024001 or 24001, not '%1'").arg(text)};
    return number.value;
}

}  // namespace

Command track_command(const SubcommandOptions& options) {
    TrackArguments arguments;
    arguments.source = draw_source(options);
    arguments.kind = kind_argument(options.required_value(kind_option));
    arguments.rule = selection_rule(options.required_value(QStringLiteral("rule")));
    arguments.from_issue = from_issue(options.required_value(QStringLiteral("from")));
    arguments.csv = options.value(QStringLiteral("csv"));
    // Takes the source filled in above, so it has to stay below that assignment.
    refuse_outputs_over_the_feed(options, arguments.source, {{"csv", ".csv"}});
    return arguments;
}

Command ledger_command(const SubcommandOptions& options) {
    LedgerArguments arguments;
    arguments.file = options.positional_value();
    arguments.source = draw_source(options);
    // Optional here, while track requires it: without the option, the struct's own default for the
    // kind stands.
    if (auto kind = options.value(kind_option))
        arguments.kind = kind_argument(*kind);
    return arguments;
}

}  // namespace dc::cli
