#include "cli/import_command.h"

#include "cli/cli_output.h"
#include "cli/draw_source.h"
#include "common/compass_error.h"
#include "common/directory_tree.h"
#include "common/text_file.h"
#include "draws/import/draw_import.h"

#include <QDir>

namespace dc::cli {
namespace {

// The kind's feed file name in the directory, as a download is saved: "pl5_asc.txt".
QString imported_feed_path(const QString& directory, LotteryKind kind) {
    return QDir(directory).filePath(feed_path(kind).mid(1));
}

}  // namespace

int run_import_command(const ImportArguments& arguments) {
    const DrawTable table = load_draw_file(arguments.file, arguments.kind);
    const QString path = imported_feed_path(arguments.directory, arguments.kind);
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
    print_out(
        QStringLiteral("已将 %1 条%2数据记录写入 %3\n").arg(table.row_count()).arg(kind_text(arguments.kind), path));
    return exit_done;
}

}  // namespace dc::cli
