/*
 * Converts a draw history file into the feed format. The table is loaded completely first, so
 * refused input throws before the directory or the file is touched.
 */
#include "cli/import_command.h"

#include "cli/cli_output.h"
#include "cli/draw_source.h"
#include "common/compass_error.h"
#include "common/directory_tree.h"
#include "common/text_file.h"
#include "draws/import/draw_import.h"

namespace dc::cli {
int run_import_command(const ImportArguments& arguments) {
    const DrawTable table = load_draw_file(arguments.file, arguments.kind);
    const QString path = feed_file_path(arguments.directory, arguments.kind);
    try {
        require_directory_tree(arguments.directory);
    } catch (const CompassError& error) {
        throw CommandFailure{error.description()};
    }
    try {
        write_text_file(path, feed_text(table));
    } catch (const CompassError& error) {
        throw CommandFailure{error.description()};  // it names the file
    }
    // The two-string arg() fills %2 and %3 in one pass, so a path that itself contains "%3" is not
    // substituted again.
    print_out(
        QStringLiteral("已将 %1 条%2数据记录写入 %3\n").arg(table.row_count()).arg(kind_text(arguments.kind), path));
    return exit_done;
}

}  // namespace dc::cli
