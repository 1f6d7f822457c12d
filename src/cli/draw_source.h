#pragma once

#include "cli/cli_arguments.h"
#include "draws/draw_table.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace dc::cli {

// The base address of --server, or of the configured server without it.
QString server_base_url(const std::optional<QString>& server_url);

// The kind's feed exactly as the server sent it. Throws CommandFailure with the text of
// the window's box for a failed download.
QByteArray fetch_feed(const QString& base_url, LotteryKind kind);

// The kind's table from a draw history file in any format the window imports ("-" for
// standard input). Throws CommandFailure with the text of the window's box for a failed
// import.
DrawTable load_draw_file(const QString& path, LotteryKind kind);

// The kind's table from the source: a file as the window imports it, a download as the
// window downloads it. Throws CommandFailure with the text of the window's box for the
// failed import or download.
DrawTable load_draw_table(const DrawSource& source, LotteryKind kind);

}  // namespace dc::cli
