/*
 * Loads the draws, checks them alone or against a second table, and writes the findings as text;
 * here only a failed write gives the refusal code.
 */
#include "cli/check_command.h"

#include "cli/cli_output.h"
#include "cli/draw_source.h"
#include "draws/check/data_check.h"

namespace dc::cli {

int run_check_command(const CheckArguments& arguments) {
    const DrawTable table = load_draw_table(arguments.source, arguments.kind);
    std::optional<DrawTable> other;
    if (arguments.with)
        other.emplace(load_draw_file(arguments.with->path, arguments.with->kind));
    // The second table is passed as a pointer, null when --with was not given.
    const DataCheck check = check_draw_table(table, other ? &*other : nullptr);
    if (auto failure = write_report(data_check_text(check), std::nullopt)) {
        print_error(*failure);
        return exit_refused;
    }
    return exit_done;
}

}  // namespace dc::cli
