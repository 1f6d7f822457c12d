#pragma once

#include "common/text_sink.h"
#include "common/user_message.h"

#include <QString>
#include <functional>
#include <optional>

namespace dc::cli {

// Exit statuses of every subcommand.
enum ExitStatus : int { exit_done = 0, exit_refused = 1, exit_bad_arguments = 2 };

// A refusal or failure: the text of the box the window shows for it. The subcommand
// stops, the text goes to standard error and the process exits with exit_refused.
struct CommandFailure {
    QString text;
};

// An argument that only the file it names shows to be wrong: refused as a bad argument
// is, with its reason and exit_bad_arguments, before the command has done anything.
struct ArgumentRefusal {
    QString reason;
};

// `text` as UTF-8 on standard output, exactly as given.
void print_out(const QString& text);
// `text` and a line feed as UTF-8 on standard error.
void print_error(const QString& text);
// `text` as UTF-8 on standard error, exactly as given.
void print_error_text(const QString& text);

// Prints the texts of the warning and error boxes among `messages` to standard error, in
// order; the info boxes of a success say nothing a script needs. True when one was printed.
bool print_refusals(const UserMessages& messages);

// A report to standard output, or to `path` written as the window writes text files.
// `produce` hands it over piece by piece. Nothing on success, else the text to show for
// the failure.
using ReportProducer = std::function<void(const TextSink&)>;
std::optional<QString> write_report(const ReportProducer& produce, const std::optional<QString>& path);
std::optional<QString> write_report(const QString& report, const std::optional<QString>& path);

}  // namespace dc::cli
