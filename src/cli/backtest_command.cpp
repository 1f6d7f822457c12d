/*
 * Runs one history backtest from parsed arguments and turns its result into files and an exit
 * status. The draws are loaded and the request checked before the run starts; a refusal there or
 * an exception during the run leaves as CommandFailure. Failures in writing come later and are
 * gathered instead, so one bad output does not stop the others.
 */
#include "cli/backtest_command.h"

#include "cli/cli_output.h"
#include "cli/draw_source.h"
#include "common/compass_error.h"
#include "export/chance_csv_export.h"
#include "export/validation_export.h"
#include "validation/backtest.h"
#include "validation/validation_messages.h"
#include "validation/validation_request.h"

#include <exception>

namespace dc::cli {

int run_backtest_command(const BacktestArguments& arguments) {
    const DrawTable table = load_draw_table(arguments.source, arguments.kind);
    const ValidationRequestCheck check =
        check_validation_request(arguments.kind, table.row_count(), arguments.periods_text);
    if (!check.accepted())
        throw CommandFailure{*check.error};
    if (check.warning)
        print_error(*check.warning);
    // A whole history's report runs to millions of characters: written as it is composed.
    // The comparison with chance and the money beside it are worked out only for their CSVs.
    std::optional<QString> report_failure;
    BacktestOptions options;
    // Each CSV export below dereferences an optional of the outcome, so this must be true when
    // either file is asked for.
    options.compare_with_chance = arguments.chance_csv.has_value() || arguments.money_csv.has_value();
    options.stream_report = [&](const ReportPieces& report) { report_failure = write_report(report, arguments.out); };
    BacktestOutcome outcome;
    try {
        outcome = run_backtest({arguments.kind, check.validation_periods, arguments.validate_cold}, table, options);
    } catch (const std::exception&) {
        throw CommandFailure{validation_failure_text(current_failure_description())};
    }
    bool done = true;
    if (report_failure) {
        print_error(*report_failure);
        done = false;
    }
    // Every export stands left of `&& done`, so it runs even after an earlier failure; the other
    // order would skip it.
    if (arguments.xlsx)
        done = !print_refusals(export_validation_workbook(*outcome.run, *arguments.xlsx).messages) && done;
    if (arguments.chance_csv)
        done = !print_refusals(export_chance_comparison(*outcome.comparison, *arguments.chance_csv).messages) && done;
    if (arguments.money_csv)
        done = !print_refusals(export_backtest_money(*outcome.money, *arguments.money_csv).messages) && done;
    return done ? exit_done : exit_refused;
}

}  // namespace dc::cli
