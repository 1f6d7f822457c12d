/*
 * Picks the status text of a load by its source: downloads and imports mostly hand over to
 * functions of their own, while kept files get their texts here.
 */
#include "draws/table_source.h"

#include "draws/draw_download.h"
#include "draws/import/draw_import.h"

namespace dc {

QString loading_started_status(TableSource source, LotteryKind kind) {
    switch (source) {
    case TableSource::Download: return download_started_status(kind);
    case TableSource::Import: return QStringLiteral("正在导入%1数据...").arg(kind_text(kind));
    case TableSource::Kept: break;
    }
    // Names no kind and leaves `kind` unused, as read_kept_tables() goes through all kinds in one
    // load.
    return QStringLiteral("正在载入保存的数据...");
}

QString loading_failed_status(TableSource source, LotteryKind kind) {
    switch (source) {
    case TableSource::Download: return download_failed_status(kind);
    case TableSource::Import: return import_failed_status(kind);
    case TableSource::Kept: break;
    }
    return QStringLiteral("载入保存的%1数据失败").arg(kind_text(kind));
}

QString loading_succeeded_status(TableSource source, LotteryKind kind, std::size_t rows) {
    switch (source) {
    case TableSource::Download: return download_succeeded_status(kind, rows);
    case TableSource::Import: return import_succeeded_status(kind, rows);
    case TableSource::Kept: break;
    }
    // The first arg() fills %1 and the second %2, which holds because the kind's text has no % in
    // it.
    return QStringLiteral("已载入保存的%1数据，共%2条记录").arg(kind_text(kind)).arg(rows);
}

}  // namespace dc
