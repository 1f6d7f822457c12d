#pragma once

#include "draws/lottery_kind.h"
#include "settings/app_settings.h"
#include "stats/statistics_report.h"
#include "stats/statistics_run.h"
#include "stats/tickets/ticket_filter.h"
#include "stats/tracking/tracked_rule.h"
#include "validation/validation_request.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace dc::cli {

// Where the draws come from: a feed file ("-" = standard input), a server, or, with
// neither, the configured server.
struct DrawSource {
    std::optional<QString> feed_file;
    std::optional<QString> server_url;
};

struct StatsArguments {
    DrawSource source;
    StatisticsRequest request;  // the kind, the ticked periods, the custom entry, the mode
    ReportOptions report;       // the four section check boxes
    std::optional<QString> out;
    std::optional<QString> txt;
    std::optional<QString> csv;
    std::optional<QString> xlsx;
    std::optional<QString> recommend;
    std::optional<QString> omission_csv;
    std::optional<QString> indicators_csv;
};

struct BacktestArguments {
    DrawSource source;
    LotteryKind kind = LotteryKind::D3;
    // The text of "验证期数", checked by the core.
    QString periods_text = QString::number(default_validation_periods);
    bool validate_cold = false;
    std::optional<QString> out;
    std::optional<QString> xlsx;
    std::optional<QString> chance_csv;
    std::optional<QString> money_csv;
};

struct FetchArguments {
    std::optional<QString> server_url;
    std::vector<LotteryKind> kinds;
    QString directory;
};

// `check`: the data check of one kind's table, with P3 and P5 compared when the other's
// file is given.
struct CheckArguments {
    struct ComparedFile {
        QString path;
        LotteryKind kind = LotteryKind::P5;
    };
    DrawSource source;
    LotteryKind kind = LotteryKind::D3;
    std::optional<ComparedFile> with;
};

// `import`: a draw history file in any import format, written as the kind's feed in a
// directory.
struct ImportArguments {
    QString file;  // "-" for standard input
    LotteryKind kind = LotteryKind::D3;
    QString directory;
};

// `tickets`: the tickets of a filter, their cost and chance, the export and the back-test.
struct TicketsArguments {
    DrawSource source;  // read only for --backtest
    TicketConditions conditions;
    std::optional<QString> out;
    std::optional<std::int64_t> backtest;  // the newest draws to test the set on
};

// `track`: a selection rule named by its text, scored on the draws after an issue with
// its evidence by betting, as "投注跟踪" scores a frozen rule.
struct TrackArguments {
    DrawSource source;
    LotteryKind kind = LotteryKind::D3;
    SelectionRule rule;
    std::int64_t from_issue = 0;
    std::optional<QString> csv;
};

// `ledger`: the tickets of a tracking file scored against the draws there are. With a
// kind, only its tickets; with --feed, the feed is the table of that kind (or of the one
// kind the file's tickets use).
struct LedgerArguments {
    QString file;
    DrawSource source;
    std::optional<LotteryKind> kind;
};

struct ConfigArguments {
    SettingsChange change;  // nothing set: list the settings in force
};

struct HelpRequest {};
struct VersionRequest {};

using Command =
    std::variant<HelpRequest, VersionRequest, StatsArguments, BacktestArguments, FetchArguments, ConfigArguments,
                 CheckArguments, ImportArguments, TicketsArguments, TrackArguments, LedgerArguments>;

// The command, or why the arguments are wrong (then the usage follows on standard error).
struct ParsedArguments {
    std::optional<Command> command;
    QString error;
};

// `arguments` without the program name: the subcommand first, then its options.
ParsedArguments parse_arguments(const QStringList& arguments);

}  // namespace dc::cli
