#include "cli/draw_source.h"

#include "cli/cli_output.h"
#include "common/compass_error.h"
#include "draws/draw_download.h"
#include "draws/http_fetch.h"
#include "settings/app_settings.h"

#include <QFile>
#include <cstdio>
#include <exception>

namespace dc::cli {
namespace {

bool open_feed_file(QFile& file, const QString& path) {
    if (path == u"-")
        return file.open(stdin, QIODevice::ReadOnly);
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly);
}

// Throws CompassError naming the file and the system's reason.
QByteArray read_feed_file(const QString& path) {
    QFile file;
    if (!open_feed_file(file, path))
        throw CompassError(QStringLiteral("%1：%2").arg(path, file.errorString()));
    QByteArray feed = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw CompassError(QStringLiteral("%1：%2").arg(path, file.errorString()));
    return feed;
}

QByteArray download(const QString& base_url, LotteryKind kind) {
    // Only a download pays for the HTTP library's set-up.
    init_http_client();
    return download_feed(DownloadSettings{base_url, FetchLimits{}}, kind);
}

QByteArray feed_bytes(const DrawSource& source, LotteryKind kind) {
    if (source.feed_file)
        return read_feed_file(*source.feed_file);
    return download(server_base_url(source.server_url), kind);
}

}  // namespace

QString server_base_url(const std::optional<QString>& server_url) {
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

DrawTable load_draw_table(const DrawSource& source, LotteryKind kind) {
    try {
        return parse_feed_bytes(feed_bytes(source, kind), kind);
    } catch (const std::exception&) {
        throw CommandFailure{download_failed_message(kind, current_failure_description())};
    }
}

}  // namespace dc::cli
