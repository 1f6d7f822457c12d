#include "cli/fetch_command.h"

#include "cli/cli_output.h"
#include "cli/draw_source.h"
#include "common/compass_error.h"
#include "common/directory_tree.h"
#include "common/text_file.h"
#include "draws/draw_download.h"

#include <exception>

namespace dc::cli {
namespace {

void fetch_one(const QString& base_url, LotteryKind kind, const QString& directory) {
    const QByteArray feed = fetch_feed(base_url, kind);
    try {
        const std::size_t rows = parse_feed_bytes(feed, kind).row_count();
        require_directory_tree(directory);
        write_binary_file(feed_file_path(directory, kind), feed);
        print_out(download_succeeded_message(kind, rows) + u'\n');
    } catch (const std::exception&) {
        throw CommandFailure{download_failed_message(kind, current_failure_description())};
    }
}

}  // namespace

int run_fetch_command(const FetchArguments& arguments) {
    // A directory that can never be made stops the run before any download; it is made
    // only once a feed is there to go in it, so a run where every download fails leaves
    // no empty directory behind.
    try {
        require_directory_tree_possible(arguments.directory);
    } catch (const CompassError& error) {
        throw CommandFailure{error.description()};
    }
    const QString base_url = server_base_url(arguments.server_url);
    int status = exit_done;
    for (LotteryKind kind : arguments.kinds) {
        try {
            fetch_one(base_url, kind, arguments.directory);
        } catch (const CommandFailure& failure) {
            print_error(failure.text);
            status = exit_refused;
        }
    }
    return status;
}

}  // namespace dc::cli
