#include "cli/stats_command.h"

#include "cli/cli_output.h"
#include "cli/draw_source.h"
#include "common/clock.h"
#include "export/export_commands.h"
#include "export/indicator_csv_export.h"
#include "export/omission_csv_export.h"
#include "export/recommendation_export.h"
#include "stats/indicators/indicator_report.h"
#include "stats/omission.h"
#include "stats/recommendations.h"

#include <utility>

namespace dc::cli {
namespace {

// The CSV files of the tabs that read the run's range of the table, as their buttons write
// them. True when all were written.
bool write_tab_exports(const StatsArguments& arguments, const DrawTable& table, const StatisticsRun& run) {
    bool all_written = true;
    if (arguments.omission_csv) {
        const ExportOutcome outcome = export_omission(compute_run_omission(table, run), *arguments.omission_csv);
        all_written = !print_refusals(outcome.messages) && all_written;
    }
    if (arguments.indicators_csv) {
        const ExportOutcome outcome = export_indicators(compute_run_indicators(table, run), *arguments.indicators_csv);
        all_written = !print_refusals(outcome.messages) && all_written;
    }
    return all_written;
}

// Writes every file asked for, each independently of the others' failures, as the
// window's multi-format export goes on past a failed format. True when all were written.
bool write_exports(const StatsArguments& arguments, const DrawTable& table, const StatisticsRun& run,
                   const QString& report) {
    bool all_written = true;
    // The window's TXT export writes the result area, which holds the report now.
    const ExportSource source{&run, report};
    const std::pair<ExportFormat, const std::optional<QString>&> files[] = {
        {ExportFormat::Txt, arguments.txt}, {ExportFormat::Csv, arguments.csv}, {ExportFormat::Xlsx, arguments.xlsx}};
    for (const auto& [format, path] : files) {
        if (!path)
            continue;
        if (auto failure = write_export_file(source, format, *path)) {
            print_error(failure->text);
            all_written = false;
        }
    }
    if (arguments.recommend) {
        const ExportOutcome outcome = export_recommendations(build_recommendation(run), *arguments.recommend);
        all_written = !print_refusals(outcome.messages) && all_written;
    }
    return write_tab_exports(arguments, table, run) && all_written;
}

}  // namespace

int run_stats_command(const StatsArguments& arguments) {
    const DrawTable table = load_draw_table(arguments.source, arguments.request.kind);
    const StatisticsOutcome outcome = run_statistics(&table, arguments.request);
    // The boxes' texts, whether they stop the run or, like a refused custom period beside
    // ticked ones, are shown before the window goes on: only a run that stops has failed.
    print_refusals(outcome.messages);
    if (!outcome.run)
        return exit_refused;
    const StatisticsRun& run = *outcome.run;
    const QString report = format_statistics_output(run, arguments.report, local_timestamp());
    bool done = true;
    if (auto failure = write_report(report, arguments.out)) {
        print_error(*failure);
        done = false;
    }
    done = write_exports(arguments, table, run, report) && done;
    return done ? exit_done : exit_refused;
}

}  // namespace dc::cli
