#include "cli/backtest_command.h"

#include "cli/cli_output.h"
#include "cli/draw_source.h"
#include "common/compass_error.h"
#include "export/validation_export.h"
#include "validation/validation_messages.h"
#include "validation/validation_output.h"
#include "validation/validation_request.h"
#include "validation/validation_run.h"

#include <exception>

namespace dc::cli {
namespace {

ValidationRun run_validation(const DrawTable& table, const BacktestArguments& arguments,
                             std::int64_t validation_periods) {
    try {
        return run_validation_engine(table, arguments.kind, validation_periods, arguments.validate_cold);
    } catch (const std::exception&) {
        throw CommandFailure{validation_failure_text(current_failure_description())};
    }
}

}  // namespace

int run_backtest_command(const BacktestArguments& arguments) {
    const DrawTable table = load_draw_table(arguments.source, arguments.kind);
    const ValidationRequestCheck check =
        check_validation_request(arguments.kind, table.row_count(), arguments.periods_text);
    if (!check.accepted())
        throw CommandFailure{*check.error};
    if (check.warning)
        print_error(*check.warning);
    const ValidationRun run = run_validation(table, arguments, check.validation_periods);
    // A whole history's report runs to millions of characters: written as it is composed.
    const auto report = [&run](const TextSink& sink) {
        write_validation_output(run.results, run.kind, run.validation_periods, run.validate_cold, run.timestamp, sink);
    };
    bool done = true;
    if (auto failure = write_report(report, arguments.out)) {
        print_error(*failure);
        done = false;
    }
    if (arguments.xlsx)
        done = !print_refusals(export_validation_workbook(run, *arguments.xlsx).messages) && done;
    return done ? exit_done : exit_refused;
}

}  // namespace dc::cli
