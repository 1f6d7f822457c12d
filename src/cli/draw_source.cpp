/*
 * Gets the draws of one kind from a file or a server and turns each std::exception on the way into
 * a CommandFailure with the message for an import or a download. A table from a server takes three
 * steps: choosing the base address, fetching the raw feed and parsing it.
 */
#include "cli/draw_source.h"

#include "cli/cli_output.h"
#include "common/compass_error.h"
#include "draws/draw_download.h"
#include "draws/http_fetch.h"
#include "draws/import/draw_import.h"
#include "settings/app_settings.h"

#include <exception>

namespace dc::cli {
namespace {

QByteArray download(const QString& base_url, LotteryKind kind) {
    // Only a download pays for the HTTP library's set-up.
    init_http_client();
    return download_feed(DownloadSettings{base_url, FetchLimits{}}, kind);
}

}  // namespace

QString server_base_url(const std::optional<QString>& server_url) {
    // An address given on the command line wins, and the settings are then not loaded at all.
    if (server_url)
        return without_trailing_slash(*server_url);
    return load_app_settings().draw_server_base_url;
}

QByteArray fetch_feed(const QString& base_url, LotteryKind kind) {
    try {
        return download(base_url, kind);
    } catch (const std::exception&) {
        throw CommandFailure{download_failed_message(kind, current_failure_description())};
    }
}

DrawTable load_draw_file(const QString& path, LotteryKind kind) {
    try {
        return import_draw_file(path, kind);
    } catch (const std::exception&) {
        throw CommandFailure{import_failed_message(kind, current_failure_description())};
    }
}

DrawTable load_draw_table(const DrawSource& source, LotteryKind kind) {
    // With both a file and a server set, the file is used and nothing is downloaded.
    if (source.feed_file)
        return load_draw_file(*source.feed_file, kind);
    const QByteArray feed = fetch_feed(server_base_url(source.server_url), kind);
    try {
        // A feed that arrives but does not parse is reported as a failed download, like one that
        // never arrived.
        return parse_feed_bytes(feed, kind);
    } catch (const std::exception&) {
        throw CommandFailure{download_failed_message(kind, current_failure_description())};
    }
}

}  // namespace dc::cli
