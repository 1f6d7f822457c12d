#include "cli/tickets_command.h"

#include "cli/cli_output.h"
#include "cli/draw_source.h"
#include "common/compass_error.h"
#include "export/ticket_export.h"

namespace dc::cli {
namespace {

QString lines_of(const QStringList& lines) {
    return lines.join(u'\n') + u'\n';
}

// The tickets as "导出号码" writes them. Nothing on success, else the failure's text.
std::optional<QString> write_tickets(const TicketSet& set, const QString& chosen_path) {
    try {
        write_ticket_file(set, chosen_path);
    } catch (const CompassError& error) {
        return QStringLiteral("导出号码失败：\n") + error.description();
    }
    return std::nullopt;
}

}  // namespace

int run_tickets_command(const TicketsArguments& arguments) {
    // The draws first: a feed that cannot be had stops the run before anything is written.
    std::optional<DrawTable> table;
    if (arguments.backtest)
        table.emplace(load_draw_table(arguments.source, arguments.conditions.kind));
    const TicketSet set = filter_tickets(arguments.conditions);
    const TicketSetSummary summary = summarize(set);
    QStringList lines{ticket_count_line(summary), ticket_chance_line(summary), ticket_return_line(summary)};
    if (table)
        lines += ticket_backtest_lines(backtest_ticket_set(set, *table, static_cast<std::size_t>(*arguments.backtest)));
    print_out(lines_of(lines));
    if (arguments.out) {
        if (auto failure = write_tickets(set, *arguments.out)) {
            print_error(*failure);
            return exit_refused;
        }
    }
    return exit_done;
}

}  // namespace dc::cli
