#pragma once

#include "cli/cli_arguments.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

// What every subcommand's arguments are read with: the options themselves, and the
// checks that several subcommands make of them alike.

namespace dc::cli {

// An argument that cannot be used; its text is the one line the command line prints.
struct ArgumentError {
    QString text;
};

// The options of one subcommand, read by QCommandLineParser: long options only, values
// after a space or "=", and at most `positional_name` as the one positional argument.
class SubcommandOptions {
public:
    // Throws ArgumentError when the options do not read.
    SubcommandOptions(const QStringList& options, const QStringList& value_names, const QStringList& switch_names,
                      const char* positional_name);

    bool help() const { return parser.isSet(QStringLiteral("help")); }
    // The positional argument, when the subcommand takes one.
    const QString& positional_value() const { return positional; }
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
    QString positional;
};

// Kinds are taken whatever their case: "p5" is P5. Throws ArgumentError.
LotteryKind kind_argument(const QString& text);

// The same file named twice, whether by the same text or through another path to it.
bool same_file(const QString& a, const QString& b);

// --feed or --server, never both. Throws ArgumentError.
DrawSource draw_source(const SubcommandOptions& options);

// An output option and the suffix its writer adds to a name without one.
struct OutputOption {
    const char* name;
    const char* added_suffix;
};

// No file a command writes may be the draw file it reads: the draws would be replaced by
// the output. Throws ArgumentError naming the option.
void refuse_outputs_over_the_feed(const SubcommandOptions& options, const DrawSource& source,
                                  std::initializer_list<OutputOption> outputs);

}  // namespace dc::cli
