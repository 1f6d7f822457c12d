/*
 * Fetches one lottery kind's feed, turns it into a shared draw table and builds the texts shown
 * about it. Fetching and parsing are separate steps: the bytes from download_feed go unchanged
 * into parse_feed_bytes, and an exception from either reaches the caller of download_draw_table.
 */
#include "draws/draw_download.h"

#include "common/compass_error.h"
#include "draws/feed_parser.h"

namespace dc {

DrawTablePtr download_draw_table(const DownloadSettings& settings, LotteryKind kind) {
    return std::make_shared<const DrawTable>(parse_feed_bytes(download_feed(settings, kind), kind));
}

QByteArray download_feed(const DownloadSettings& settings, LotteryKind kind) {
    HttpResponse response = http_get(settings.base_url + feed_path(kind), settings.limits);
    // http_get returns normally for any status, so an error page has to be stopped here before its
    // text reaches the parser.
    if (response.status != 200)
        throw CompassError(QStringLiteral("HTTP %1").arg(response.status));
    return std::move(response.body);
}

DrawTable parse_feed_bytes(const QByteArray& feed, LotteryKind kind) {
    // fromUtf8 turns every invalid sequence into U+FFFD, so decoding itself never fails.
    return parse_feed(QString::fromUtf8(feed), kind);
}

QString download_started_status(LotteryKind kind) {
    return QStringLiteral("正在更新%1数据...").arg(kind_text(kind));
}

QString download_succeeded_status(LotteryKind kind, std::size_t rows) {
    return QStringLiteral("%1数据更新成功，共%2条记录").arg(kind_text(kind)).arg(rows);
}

QString download_succeeded_message(LotteryKind kind, std::size_t rows) {
    // Here %1 is the row count, so the arg() calls run in the opposite order to the status text.
    return QStringLiteral("成功更新 %1 条%2数据记录！").arg(rows).arg(kind_text(kind));
}

QString download_failed_status(LotteryKind kind) {
    return QStringLiteral("%1数据更新失败").arg(kind_text(kind));
}

QString download_failed_message(LotteryKind kind, const QString& error) {
    // Concatenated, not arg()-ed: the error text may itself contain "%1".
    return QStringLiteral("更新") + kind_text(kind) + QStringLiteral("数据失败：\n") + error;
}

}  // namespace dc
