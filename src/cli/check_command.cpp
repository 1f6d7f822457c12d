#include "cli/check_command.h"

#include "cli/cli_output.h"
#include "cli/draw_source.h"
#include "common/compass_error.h"
#include "draws/check/data_check.h"
#include "draws/import/draw_import.h"
#include "draws/import/import_reasons.h"

namespace dc::cli {
namespace {

// The --with file read first, before anything runs: one that the import takes for
// another kind's draws (3D, or the --kind's own) is a wrong argument, refused as one.
// Any other failure is left for its turn after the --feed table, as it always came.
std::optional<DrawTable> compared_table_first(const CheckArguments::ComparedFile& with) {
    if (with.path == u"-")
        return std::nullopt;  // standard input is read once, in its turn
    try {
        return import_draw_file(with.path, with.kind);
    } catch (const OtherKindError& error) {
        throw ArgumentRefusal{
            QStringLiteral("--with must name the %1 file, not %2: ").arg(kind_text(with.kind), with.path) +
            error.description()};
    } catch (const CompassError&) {
        return std::nullopt;
    }
}

}  // namespace

int run_check_command(const CheckArguments& arguments) {
    std::optional<DrawTable> other;
    if (arguments.with)
        other = compared_table_first(*arguments.with);
    const DrawTable table = load_draw_table(arguments.source, arguments.kind);
    if (arguments.with && !other)
        other.emplace(load_draw_file(arguments.with->path, arguments.with->kind));
    const DataCheck check = check_draw_table(table, other ? &*other : nullptr);
    if (auto failure = write_report(data_check_text(check), std::nullopt)) {
        print_error(*failure);
        return exit_refused;
    }
    return exit_done;
}

}  // namespace dc::cli
