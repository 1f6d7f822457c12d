#pragma once

#include "draws/draw_table.h"
#include "draws/http_fetch.h"  // FetchLimits

#include <QString>

namespace dc {

struct DownloadSettings {
    QString base_url;  // scheme and host of the draw server, no trailing slash
    FetchLimits limits;
};

// Fetches the kind's feed, decodes it as UTF-8 (bad bytes become U+FFFD) and parses it.
// Runs on a worker thread and touches no shared state. Throws CompassError whose
// description is "HTTP {status}", "未获取到有效数据" or the HTTP client's own message.
DrawTablePtr download_draw_table(const DownloadSettings& settings, LotteryKind kind);

// The first half of a download: the kind's feed exactly as the server sent it. Throws
// CompassError with "HTTP {status}" for any status but 200, or the client's own message.
QByteArray download_feed(const DownloadSettings& settings, LotteryKind kind);

// The second half: a feed's bytes decoded as UTF-8 (bad bytes become U+FFFD) and parsed,
// so a feed read from a file gives the table its download would. Throws
// CompassError("未获取到有效数据") when no line is usable.
DrawTable parse_feed_bytes(const QByteArray& feed, LotteryKind kind);

// The texts a download shows, in the status line and in its message boxes.
QString download_started_status(LotteryKind kind);
QString download_succeeded_status(LotteryKind kind, std::size_t rows);
QString download_succeeded_message(LotteryKind kind, std::size_t rows);
QString download_failed_status(LotteryKind kind);
QString download_failed_message(LotteryKind kind, const QString& error);

}  // namespace dc
