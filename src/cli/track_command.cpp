/*
 * Loads the draws, scores the rule on them, prints the lines and only then writes the optional
 * CSV, so a refused export changes the exit code but not what was already printed.
 */
#include "cli/track_command.h"

#include "cli/cli_output.h"
#include "cli/draw_source.h"
#include "common/compass_error.h"
#include "export/tracking_csv_export.h"
#include "validation/forward_scoring.h"

namespace dc::cli {
namespace {

ForwardScore score(const TrackArguments& arguments, const DrawTable& table) {
    try {
        return score_selection_forward(arguments.kind, arguments.rule, arguments.from_issue, table);
    } catch (const CompassError&) {
        // The description is taken from the exception being handled, so it must be read inside
        // this catch block.
        throw CommandFailure{QStringLiteral("跟踪评分失败：\n") + current_failure_description()};
    }
}

}  // namespace

int run_track_command(const TrackArguments& arguments) {
    const DrawTable table = load_draw_table(arguments.source, arguments.kind);
    const ForwardScore forward = score(arguments, table);
    print_out(forward_score_lines(forward).join(u'\n') + u'\n');
    if (arguments.csv && print_refusals(export_forward_score(forward, *arguments.csv).messages))
        return exit_refused;
    return exit_done;
}

}  // namespace dc::cli
