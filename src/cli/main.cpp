#include "cli/backtest_command.h"
#include "cli/check_command.h"
#include "cli/cli_arguments.h"
#include "cli/cli_output.h"
#include "cli/cli_usage.h"
#include "cli/config_command.h"
#include "cli/fetch_command.h"
#include "cli/import_command.h"
#include "cli/ledger_command.h"
#include "cli/platform_console.h"
#include "cli/stats_command.h"
#include "cli/tickets_command.h"
#include "cli/track_command.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <variant>

namespace dc::cli {
namespace {

struct CommandRunner {
    int operator()(const HelpRequest&) const {
        print_out(usage_text());
        return exit_done;
    }
    int operator()(const VersionRequest&) const {
        print_out(version_text());
        return exit_done;
    }
    int operator()(const StatsArguments& arguments) const { return run_stats_command(arguments); }
    int operator()(const BacktestArguments& arguments) const { return run_backtest_command(arguments); }
    int operator()(const FetchArguments& arguments) const { return run_fetch_command(arguments); }
    int operator()(const ConfigArguments& arguments) const { return run_config_command(arguments); }
    int operator()(const CheckArguments& arguments) const { return run_check_command(arguments); }
    int operator()(const ImportArguments& arguments) const { return run_import_command(arguments); }
    int operator()(const TicketsArguments& arguments) const { return run_tickets_command(arguments); }
    int operator()(const TrackArguments& arguments) const { return run_track_command(arguments); }
    int operator()(const LedgerArguments& arguments) const { return run_ledger_command(arguments); }
};

int refuse_arguments(const QString& reason) {
    // The reason and where the usage is: the whole usage would bury the one line.
    print_error(QStringLiteral("digit_compass_cli: ") + reason);
    print_error(QStringLiteral("用 --help 查看用法"));
    return exit_bad_arguments;
}

int run(const QStringList& arguments) {
    const ParsedArguments parsed = parse_arguments(arguments);
    if (!parsed.command)
        return refuse_arguments(parsed.error);
    try {
        return std::visit(CommandRunner{}, *parsed.command);
    } catch (const ArgumentRefusal& refusal) {
        return refuse_arguments(refusal.reason);
    } catch (const CommandFailure& failure) {
        print_error(failure.text);
        return exit_refused;
    }
}

}  // namespace
}  // namespace dc::cli

int main(int argc, char* argv[]) {
    // No application object: nothing here needs an event loop, and start-up stays short.
    // Number formatting inside the libraries (workbooks) must not pick up a comma as the
    // decimal point from the environment's locale.
    std::setlocale(LC_NUMERIC, "C");
    dc::cli::prepare_standard_streams();
    // Whatever escapes the commands (memory running out while the arguments are read) ends
    // the run with a line and status 1 instead of an abort.
    try {
        const int status = dc::cli::run(dc::cli::command_line_arguments(argc, argv));
        std::fflush(nullptr);
        return status;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "digit_compass_cli: %s\n", failure.what());
    } catch (...) {
        std::fprintf(stderr, "digit_compass_cli: unknown failure\n");
    }
    return 1;
}
