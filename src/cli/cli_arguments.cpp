#include "cli/cli_arguments.h"

#include <QCommandLineParser>
#include <algorithm>

namespace dc::cli {
namespace {

struct ArgumentError {
    QString text;
};

// The options of one subcommand, read by QCommandLineParser: long options only, values
// after a space or "=", no positional arguments.
class SubcommandOptions {
public:
    SubcommandOptions(const QStringList& options, const QStringList& value_names, const QStringList& switch_names) {
        for (const QString& name : value_names)
            parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));
        for (const QString& name : switch_names)
            parser.addOption(QCommandLineOption(name));
        parser.addOption(QCommandLineOption(QStringLiteral("help")));
        // The parser skips the first entry as the program's name.
        if (!parser.parse(QStringList{QStringLiteral("digit_compass_cli")} + options))
            throw ArgumentError{parser.errorText()};
        if (!parser.positionalArguments().isEmpty())
            throw ArgumentError{QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first())};
    }

    bool help() const { return parser.isSet(QStringLiteral("help")); }
    bool is_set(const QString& name) const { return parser.isSet(name); }

    std::optional<QString> value(const QString& name) const {
        if (!parser.isSet(name))
            return std::nullopt;
        return parser.value(name);
    }

    QString required_value(const QString& name) const {
        if (!parser.isSet(name))
            throw ArgumentError{QStringLiteral("--%1 is required").arg(name)};
        return parser.value(name);
    }

private:
    QCommandLineParser parser;
};

const QString feed_option = QStringLiteral("feed");
const QString server_option = QStringLiteral("server");
const QString kind_option = QStringLiteral("kind");
const QString periods_option = QStringLiteral("periods");
const QString out_option = QStringLiteral("out");
const QString xlsx_option = QStringLiteral("xlsx");
const QString cold_option = QStringLiteral("cold");

LotteryKind kind_argument(const QString& text) {
    if (auto kind = kind_from_text(text))
        return *kind;
    throw ArgumentError{QStringLiteral("--kind must be 3D, P3 or P5, not '%1'").arg(text)};
}

DrawSource draw_source(const SubcommandOptions& options) {
    DrawSource source{options.value(feed_option), options.value(server_option)};
    if (source.feed_file && source.server_url)
        throw ArgumentError{QStringLiteral("--feed and --server exclude each other")};
    return source;
}

// "--periods 30,100": the ticked standard periods; an empty list ticks none.
void tick_standard_periods(const QString& list, StatisticsRequest& request) {
    request.ticked_periods = {};
    if (list.isEmpty())
        return;
    for (const QString& period : list.split(u',')) {
        const auto standard = std::find_if(standard_periods.begin(), standard_periods.end(),
                                           [&period](int p) { return period == QString::number(p); });
        if (standard == standard_periods.end())
            throw ArgumentError{QStringLiteral("--periods takes 30, 100, 300 and 1000 only, not '%1'").arg(period)};
        request.ticked_periods[static_cast<std::size_t>(standard - standard_periods.begin())] = true;
    }
}

Command stats_command(const SubcommandOptions& options) {
    StatsArguments arguments;
    arguments.source = draw_source(options);
    arguments.request.kind = kind_argument(options.required_value(kind_option));
    if (auto periods = options.value(periods_option))
        tick_standard_periods(*periods, arguments.request);
    if (auto custom = options.value(QStringLiteral("custom"))) {
        arguments.request.custom_period = true;
        arguments.request.custom_period_text = *custom;
    }
    arguments.request.code_mode = options.is_set(QStringLiteral("four-codes")) ? CodeMode::Four : CodeMode::Three;
    arguments.report = ReportOptions{options.is_set(QStringLiteral("details")), options.is_set(cold_option),
                                     options.is_set(QStringLiteral("table")), options.is_set(QStringLiteral("trend"))};
    arguments.out = options.value(out_option);
    arguments.txt = options.value(QStringLiteral("txt"));
    arguments.csv = options.value(QStringLiteral("csv"));
    arguments.xlsx = options.value(xlsx_option);
    arguments.recommend = options.value(QStringLiteral("recommend"));
    return arguments;
}

Command backtest_command(const SubcommandOptions& options) {
    BacktestArguments arguments;
    arguments.source = draw_source(options);
    arguments.kind = kind_argument(options.required_value(kind_option));
    if (auto periods = options.value(periods_option))
        arguments.periods_text = *periods;
    arguments.validate_cold = options.is_set(cold_option);
    arguments.out = options.value(out_option);
    arguments.xlsx = options.value(xlsx_option);
    return arguments;
}

Command fetch_command(const SubcommandOptions& options) {
    FetchArguments arguments;
    arguments.server_url = options.value(server_option);
    const QString kind = options.required_value(kind_option);
    if (kind == u"all")
        arguments.kinds.assign(all_lottery_kinds.begin(), all_lottery_kinds.end());
    else
        arguments.kinds.push_back(kind_argument(kind));
    arguments.directory = options.required_value(out_option);
    return arguments;
}

Command config_command(const SubcommandOptions& options) {
    ConfigArguments arguments;
    arguments.change.draw_server_base_url = options.value(server_option);
    arguments.change.notice_line = options.value(QStringLiteral("notice"));
    arguments.change.contact_line = options.value(QStringLiteral("contact"));
    return arguments;
}

struct Subcommand {
    const char* name;
    QStringList value_options;
    QStringList switches;
    Command (*read)(const SubcommandOptions&);
};

const Subcommand subcommands[] = {
    {"stats",
     {"feed", "server", "kind", "periods", "custom", "out", "txt", "csv", "xlsx", "recommend"},
     {"four-codes", "details", "cold", "table", "trend"},
     stats_command},
    {"backtest", {"feed", "server", "kind", "periods", "out", "xlsx"}, {"cold"}, backtest_command},
    {"fetch", {"server", "kind", "out"}, {}, fetch_command},
    {"config", {"server", "notice", "contact"}, {}, config_command},
};

Command read_command(const QStringList& arguments) {
    if (arguments.isEmpty())
        throw ArgumentError{QStringLiteral("a subcommand is required")};
    const QString& first = arguments.first();
    if (arguments.size() == 1 && (first == u"--help" || first == u"-h"))
        return HelpRequest{};
    if (arguments.size() == 1 && first == u"--version")
        return VersionRequest{};
    for (const Subcommand& subcommand : subcommands) {
        if (first != QLatin1String(subcommand.name))
            continue;
        const SubcommandOptions options(arguments.mid(1), subcommand.value_options, subcommand.switches);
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
        return {std::nullopt, error.text};
    }
}

}  // namespace dc::cli
