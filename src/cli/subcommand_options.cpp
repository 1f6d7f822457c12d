/*
 * Reads the options of one subcommand and makes the checks that several subcommands share.
 * Constructing SubcommandOptions parses everything at once, and the helpers then draw typed values
 * from it. Problems found here are thrown as ArgumentError with a finished one-line text, before
 * any draws are loaded.
 */
#include "cli/subcommand_options.h"

#include "common/default_suffix.h"

#include <QFileInfo>

namespace dc::cli {

bool same_file(const QString& a, const QString& b) {
    if (a == b)
        return true;
    const QString canonical = QFileInfo(a).canonicalFilePath();
    // canonicalFilePath() is empty for a file that does not exist. Without the isEmpty() test, two
    // different missing files would count as the same one.
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

SubcommandOptions::SubcommandOptions(const QStringList& options, const QStringList& value_names,
                                     const QStringList& switch_names, const char* positional_name) {
    for (const QString& name : value_names)
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));
    for (const QString& name : switch_names)
        parser.addOption(QCommandLineOption(name));
    parser.addOption(QCommandLineOption(QStringLiteral("help")));
    // The parser skips the first entry as the program's name.
    if (!parser.parse(QStringList{QStringLiteral("digit_compass_cli")} + options))
        throw ArgumentError{parser.errorText()};
    const QStringList positionals = parser.positionalArguments();
    // This is both the limit and the index of the first surplus argument: with none allowed, at(0)
    // is reported, with one allowed, at(1).
    const qsizetype allowed = positional_name == nullptr ? 0 : 1;
    if (positionals.size() > allowed)
        throw ArgumentError{QStringLiteral("unexpected argument '%1'").arg(positionals.at(allowed))};
    // A missing positional is forgiven when --help is given, so that help can be asked for without
    // a file.
    if (!positionals.isEmpty())
        positional = positionals.first();
    else if (positional_name != nullptr && !help())
        throw ArgumentError{QStringLiteral("%1 is required").arg(QLatin1String(positional_name))};
}

LotteryKind kind_argument(const QString& text) {
    if (auto kind = kind_from_text(text.toUpper()))
        return *kind;
    throw ArgumentError{QStringLiteral("--kind must be 3D, P3 or P5, not '%1'").arg(text)};
}

void refuse_outputs_over_the_feed(const SubcommandOptions& options, const DrawSource& source,
                                  std::initializer_list<OutputOption> outputs) {
    // Standard input is not a file that an output could replace.
    if (!source.feed_file || *source.feed_file == u"-")
        return;
    for (const OutputOption& output : outputs) {
        const QString option = QString::fromLatin1(output.name);
        const std::optional<QString> path = options.value(option);
        if (!path)
            continue;
        // Both names are tested because the writer may add the suffix: with ".txt" as suffix, an
        // output named "draws" would land on a feed called "draws.txt", although the two texts
        // differ.
        const QString written = with_default_suffix(*path, QString::fromLatin1(output.added_suffix));
        if (same_file(*path, *source.feed_file) || same_file(written, *source.feed_file))
            throw ArgumentError{QStringLiteral("--%1 would write over the draw file that --feed reads: %2")
                                    .arg(option, *source.feed_file)};
    }
}

DrawSource draw_source(const SubcommandOptions& options) {
    DrawSource source{options.value(QStringLiteral("feed")), options.value(QStringLiteral("server"))};
    if (source.feed_file && source.server_url)
        throw ArgumentError{QStringLiteral("--feed and --server exclude each other")};
    return source;
}

}  // namespace dc::cli
