/*
 * Turns the argument list into one Command value, or the text of why it cannot. parse_arguments
 * calls read_command, which answers help and version itself and otherwise finds the first word in
 * the subcommands table; the row supplies the option names for SubcommandOptions and the function
 * that reads them into that command's struct. Wrong input is thrown as ArgumentError from any
 * depth and caught in one place at the end. Values the core checks itself, such as the validation
 * periods, pass through as plain text.
 */
#include "cli/cli_arguments.h"

#include "cli/subcommand_options.h"
#include "cli/ticket_arguments.h"
#include "cli/track_arguments.h"
#include "common/whole_number.h"

#include <algorithm>

namespace dc::cli {
namespace {

const QString server_option = QStringLiteral("server");
const QString kind_option = QStringLiteral("kind");
const QString periods_option = QStringLiteral("periods");
const QString out_option = QStringLiteral("out");
const QString xlsx_option = QStringLiteral("xlsx");
const QString cold_option = QStringLiteral("cold");

// "--periods 30,100": the ticked standard periods; an empty list ticks none.
void tick_standard_periods(const QString& list, StatisticsRequest& request) {
    // The option replaces whatever ticks the request starts with; without it stats_command never
    // comes here and those ticks stay.
    request.ticked_periods = {};
    if (list.isEmpty())
        return;
    for (const QString& period : list.split(u',')) {
        // Compared as text, so each piece must be the number's exact digits: "30,100" ticks two
        // periods, while "030", " 30" or the empty piece in "30,,100" ends in the error.
        const auto standard = std::find_if(standard_periods.begin(), standard_periods.end(),
                                           [&period](int p) { return period == QString::number(p); });
        if (standard == standard_periods.end())
            throw ArgumentError{QStringLiteral("--periods takes 30, 100, 300 and 1000 only, not '%1'").arg(period)};
        // The iterator's distance from the start is the tick's index, so ticked_periods has to run
        // parallel to standard_periods. A period named twice just sets the same tick again.
        request.ticked_periods[static_cast<std::size_t>(standard - standard_periods.begin())] = true;
    }
}

Command stats_command(const SubcommandOptions& options) {
    StatsArguments arguments;
    arguments.source = draw_source(options);
    arguments.request.kind = kind_argument(options.required_value(kind_option));
    if (auto periods = options.value(periods_option))
        tick_standard_periods(*periods, arguments.request);
    // The custom text is stored unparsed, and giving the option at all turns the custom period on,
    // whatever the text holds.
    if (auto custom = options.value(QStringLiteral("custom"))) {
        arguments.request.custom_period = true;
        arguments.request.custom_period_text = *custom;
    }
    arguments.request.code_mode = options.is_set(QStringLiteral("four-codes")) ? CodeMode::Four : CodeMode::Three;
    // Positional initialisation: the four flags must stay in the field order of ReportOptions,
    // since swapped booleans would still compile.
    arguments.report = ReportOptions{options.is_set(QStringLiteral("details")), options.is_set(cold_option),
                                     options.is_set(QStringLiteral("table")), options.is_set(QStringLiteral("trend"))};
    arguments.out = options.value(out_option);
    arguments.txt = options.value(QStringLiteral("txt"));
    arguments.csv = options.value(QStringLiteral("csv"));
    arguments.xlsx = options.value(xlsx_option);
    arguments.recommend = options.value(QStringLiteral("recommend"));
    arguments.omission_csv = options.value(QStringLiteral("omission-csv"));
    arguments.indicators_csv = options.value(QStringLiteral("indicators-csv"));
    // Lists each option of this command that names a file to write; a new output option belongs
    // here as well as in the table. It needs the source, so it comes after draw_source.
    refuse_outputs_over_the_feed(options, arguments.source,
                                 {{"out", ""},
                                  {"txt", ""},
                                  {"csv", ""},
                                  {"xlsx", ""},
                                  {"recommend", ".txt"},
                                  {"omission-csv", ".csv"},
                                  {"indicators-csv", ".csv"}});
    return arguments;
}

Command backtest_command(const SubcommandOptions& options) {
    BacktestArguments arguments;
    arguments.source = draw_source(options);
    arguments.kind = kind_argument(options.required_value(kind_option));
    // Without the option the struct's default text stays. Neither is parsed here;
    // run_backtest_command passes the text to check_validation_request, whose refusal is a
    // CommandFailure rather than a wrong argument.
    if (auto periods = options.value(periods_option))
        arguments.periods_text = *periods;
    arguments.validate_cold = options.is_set(cold_option);
    arguments.out = options.value(out_option);
    arguments.xlsx = options.value(xlsx_option);
    arguments.chance_csv = options.value(QStringLiteral("chance-csv"));
    arguments.money_csv = options.value(QStringLiteral("money-csv"));
    refuse_outputs_over_the_feed(options, arguments.source,
                                 {{"out", ""}, {"xlsx", ".xlsx"}, {"chance-csv", ".csv"}, {"money-csv", ".csv"}});
    return arguments;
}

Command fetch_command(const SubcommandOptions& options) {
    FetchArguments arguments;
    arguments.server_url = options.value(server_option);
    const QString kind = options.required_value(kind_option);
    // "all" in any letter case is tested before kind_argument because it is not a kind; it fills
    // the list with every kind, while another value gives a list of exactly one.
    if (kind.compare(u"all", Qt::CaseInsensitive) == 0)
        arguments.kinds.assign(all_lottery_kinds.begin(), all_lottery_kinds.end());
    else
        arguments.kinds.push_back(kind_argument(kind));
    arguments.directory = options.required_value(out_option);
    return arguments;
}

// --with names the file of the other of P3 and P5.
std::optional<CheckArguments::ComparedFile> compared_file(const SubcommandOptions& options, LotteryKind kind,
                                                          const DrawSource& source) {
    const std::optional<QString> path = options.value(QStringLiteral("with"));
    if (!path)
        return std::nullopt;
    // This has to come before the choice of the other kind: the ternary gives P5 for P3 and P3 for
    // anything else, so D3 would be paired with P3.
    if (kind == LotteryKind::D3)
        throw ArgumentError{QStringLiteral("--with compares P3 with P5; --kind 3D has nothing to compare with")};
    const LotteryKind other = kind == LotteryKind::P3 ? LotteryKind::P5 : LotteryKind::P3;
    if (source.feed_file && same_file(*source.feed_file, *path))
        throw ArgumentError{QStringLiteral("--with must name the %1 file, not the --feed file of %2 itself")
                                .arg(kind_text(other), kind_text(kind))};
    return CheckArguments::ComparedFile{*path, other};
}

Command check_command(const SubcommandOptions& options) {
    CheckArguments arguments;
    arguments.source = draw_source(options);
    arguments.kind = kind_argument(options.required_value(kind_option));
    arguments.with = compared_file(options, arguments.kind, arguments.source);
    return arguments;
}

Command import_command(const SubcommandOptions& options) {
    ImportArguments arguments;
    arguments.file = options.positional_value();
    arguments.kind = kind_argument(options.required_value(kind_option));
    arguments.directory = options.required_value(out_option);
    // The file written is the kind's feed in that directory, as the import names it, which
    // may be FILE itself.
    const QString written = feed_file_path(arguments.directory, arguments.kind);
    if (arguments.file != u"-" && same_file(written, arguments.file))
        throw ArgumentError{
            QStringLiteral("--out would write over the file that import reads: %1").arg(arguments.file)};
    return arguments;
}

Command config_command(const SubcommandOptions& options) {
    ConfigArguments arguments;
    arguments.change.draw_server_base_url = options.value(server_option);
    arguments.change.notice_line = options.value(QStringLiteral("notice"));
    arguments.change.contact_line = options.value(QStringLiteral("contact"));
    return arguments;
}

// --backtest N: the newest N draws, at least one.
std::int64_t backtest_draws(const QString& text) {
    const WholeNumber number = parse_whole_number(text);
    if (!number.is_valid() || number.value < 1)
        throw ArgumentError{QStringLiteral("--backtest must be a whole number of draws from 1, not '%1'").arg(text)};
    return number.value;
}

Command tickets_command(const SubcommandOptions& options) {
    TicketsArguments arguments;
    arguments.source = draw_source(options);
    TicketOptionTexts texts;
    texts.kind = kind_argument(options.required_value(kind_option));
    texts.group = options.is_set(QStringLiteral("group"));
    texts.positions = options.value(QStringLiteral("positions"));
    texts.dan = options.value(QStringLiteral("dan"));
    texts.kill = options.value(QStringLiteral("kill"));
    texts.multiple = options.value(QStringLiteral("multiple"));
    // texts.values runs parallel to all_indicators: slot i holds the text for indicator i, or
    // nothing when its option is absent. The option names must also stand in the tickets row of
    // the table.
    for (std::size_t i = 0; i < all_indicators.size(); ++i)
        texts.values[i] = options.value(indicator_option(all_indicators[i]));
    TicketConditionsReading reading = read_ticket_conditions(texts);
    if (reading.error)
        throw ArgumentError{*reading.error};
    arguments.conditions = reading.conditions;
    // Three cases: with --backtest its count is read; without it, a --feed or --server is refused,
    // since the draws would go unused; with none of them, only the tickets are produced and no
    // draws are needed.
    if (auto draws = options.value(QStringLiteral("backtest")))
        arguments.backtest = backtest_draws(*draws);
    else if (arguments.source.feed_file || arguments.source.server_url)
        throw ArgumentError{QStringLiteral("--feed and --server give the draws of --backtest, which is missing")};
    arguments.out = options.value(out_option);
    refuse_outputs_over_the_feed(options, arguments.source, {{"out", ".txt"}});
    return arguments;
}

struct Subcommand {
    const char* name;
    QStringList value_options;
    QStringList switches;
    Command (*read)(const SubcommandOptions&);
    const char* positional = nullptr;  // the name of its one positional argument, if any
};

// SubcommandOptions gets its option names from these lists, so a reader can use only what its row
// names. Rows are plain data in the field order of Subcommand, and leaving out the last field
// means no positional argument.
const Subcommand subcommands[] = {
    {"stats",
     {"feed", "server", "kind", "periods", "custom", "out", "txt", "csv", "xlsx", "recommend", "omission-csv",
      "indicators-csv"},
     {"four-codes", "details", "cold", "table", "trend"},
     stats_command},
    {"backtest",
     {"feed", "server", "kind", "periods", "out", "xlsx", "chance-csv", "money-csv"},
     {"cold"},
     backtest_command},
    {"fetch", {"server", "kind", "out"}, {}, fetch_command},
    {"config", {"server", "notice", "contact"}, {}, config_command},
    {"check", {"feed", "server", "kind", "with"}, {}, check_command},
    {"import", {"kind", "out"}, {}, import_command, "FILE"},
    {"tickets",
     {"feed", "server", "kind", "positions", "dan", "kill", "sum", "span", "odd-even", "big-small", "prime", "road",
      "form", "multiple", "out", "backtest"},
     {"group"},
     tickets_command},
    {"track", {"feed", "server", "kind", "rule", "from", "csv"}, {}, track_command},
    {"ledger", {"feed", "server", "kind"}, {}, ledger_command, "FILE"},
};

Command read_command(const QStringList& arguments) {
    if (arguments.isEmpty())
        throw ArgumentError{QStringLiteral("a subcommand is required")};
    const QString& first = arguments.first();
    // Global forms count only when they stand alone: "--help stats" falls through to the loop and
    // ends as unknown subcommand '--help', while "stats --help" is answered after the options are
    // read.
    if (arguments.size() == 1 && (first == u"--help" || first == u"-h"))
        return HelpRequest{};
    if (arguments.size() == 1 && first == u"--version")
        return VersionRequest{};
    for (const Subcommand& subcommand : subcommands) {
        if (first != QLatin1String(subcommand.name))
            continue;
        const SubcommandOptions options(arguments.mid(1), subcommand.value_options, subcommand.switches,
                                        subcommand.positional);
        // Asked before the reader runs, so help does not fail for a missing required option such
        // as --kind.
        if (options.help())
            return HelpRequest{};
        return subcommand.read(options);
    }
    throw ArgumentError{QStringLiteral("unknown subcommand '%1'").arg(first)};
}

}  // namespace

ParsedArguments parse_arguments(const QStringList& arguments) {
    try {
        return {read_command(arguments), {}};
    } catch (const ArgumentError& error) {
        // Only ArgumentError is turned into text; any other exception passes through to the
        // caller. The empty command is what marks the refusal.
        return {std::nullopt, error.text};
    }
}

}  // namespace dc::cli
