// Feeds arbitrary argument lists to the command line's parser (the input split into
// arguments at each NUL byte, each read as UTF-8 as the program reads its arguments) and
// checks that every list gives a command or the reason it is refused, never both, and
// that a command holds only what its arguments can give.

#include "cli/cli_arguments.h"
#include "fuzz_check.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <variant>

namespace dc::fuzz {
namespace {

QStringList arguments_of(const std::uint8_t* data, std::size_t size) {
    QStringList arguments;
    // Splitting an empty byte array gives one empty piece, so without this return empty input
    // would mean one empty argument instead of none.
    if (size == 0)
        return arguments;
    // The bytes of stats, NUL, --feed, NUL, a.txt give three arguments. Two NULs in a row, or one
    // at either end, give an empty argument, so the parser meets those too.
    for (const QByteArray& piece :
         QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split('\0'))
        arguments.append(QString::fromUtf8(piece));
    return arguments;
}

// Accepts a value that stands alone, as in "--feed a.txt", or is joined to its option, as in
// "--feed=a.txt". The test is slightly loose: "b" also counts as given by "--feed=a=b", and an
// empty value by any argument ending in an equals sign.
bool given(const QStringList& arguments, const QString& value) {
    return std::any_of(arguments.begin(), arguments.end(), [&value](const QString& argument) {
        return argument == value || argument.endsWith(u'=' + value);
    });
}

void check_source(const cli::DrawSource& source, const QStringList& arguments) {
    require(!(source.feed_file && source.server_url), "--feed and --server are never both taken");
    // Each optional is dereferenced only after the test on its left has found it set; an absent
    // source passes.
    require(!source.feed_file || given(arguments, *source.feed_file), "the feed file is one of the arguments");
    require(!source.server_url || given(arguments, *source.server_url), "the server is one of the arguments");
}

void check_command(const cli::Command& command, const QStringList& arguments) {
    // The visitor is compiled once for each command type, and "if constexpr" keeps just the branch
    // whose fields that type has. A type that matches no branch passes unchecked, so a new command
    // needs a branch of its own. The branches read the first argument, which requires a list that
    // is not empty.
    std::visit(
        [&arguments](const auto& parsed) {
            using Parsed = std::decay_t<decltype(parsed)>;
            if constexpr (std::is_same_v<Parsed, cli::StatsArguments>) {
                require(arguments.front() == u"stats", "stats comes from its subcommand");
                check_source(parsed.source, arguments);
                require(!parsed.request.custom_period || given(arguments, parsed.request.custom_period_text),
                        "the custom period is one of the arguments");
            } else if constexpr (std::is_same_v<Parsed, cli::BacktestArguments>) {
                require(arguments.front() == u"backtest", "backtest comes from its subcommand");
                check_source(parsed.source, arguments);
            } else if constexpr (std::is_same_v<Parsed, cli::FetchArguments>) {
                require(arguments.front() == u"fetch", "fetch comes from its subcommand");
                require(!parsed.kinds.empty(), "fetch has a kind");
                require(given(arguments, parsed.directory), "the directory is one of the arguments");
            } else if constexpr (std::is_same_v<Parsed, cli::ConfigArguments>) {
                require(arguments.front() == u"config", "config comes from its subcommand");
            }
        },
        command);
}

}  // namespace
}  // namespace dc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList arguments = dc::fuzz::arguments_of(data, size);
    const dc::cli::ParsedArguments parsed = dc::cli::parse_arguments(arguments);
    // Comparing the two flags with != is an exclusive or: a command with an error text fails, and
    // so does neither of them.
    dc::fuzz::require(parsed.command.has_value() != !parsed.error.isEmpty(),
                      "arguments give a command or the reason they are refused, never both");
    if (parsed.command)
        dc::fuzz::check_command(*parsed.command, arguments);
    return 0;
}
