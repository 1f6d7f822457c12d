#include "app/tracking/tracking_state.h"

#include "app/data/draw_data.h"
#include "common/background_task.h"
#include "common/compass_error.h"

#include <algorithm>

namespace dc {

namespace {

template <typename Entry>
std::int64_t next_id(const std::vector<Entry>& entries) {
    std::int64_t largest = 0;
    for (const Entry& entry : entries)
        largest = std::max(largest, entry.id);
    return largest + 1;
}

RuleScore score_rule(const FrozenRule& rule, const TablesByKind& tables) {
    RuleScore result;
    const DrawTablePtr& table = tables[static_cast<std::size_t>(rule.kind)];
    if (!table) {
        result.score = ForwardScore{};
        return result;
    }
    try {
        result.score = score_rule_forward(rule, *table);
    } catch (const std::exception&) {
        result.error = current_failure_description();
    }
    return result;
}

}  // namespace

TrackingScores score_tracking_book(const TrackingBook& book, const TablesByKind& tables) {
    TrackingScores scores;
    scores.book = book;
    scores.ledger = score_ledger(book.tickets, tables);
    scores.rules.reserve(book.rules.size());
    for (const FrozenRule& rule : book.rules)
        scores.rules.push_back(score_rule(rule, tables));
    return scores;
}

TrackingState::TrackingState(DrawData& draws, QString file_path, QObject* parent)
    : QObject(parent), draws(draws), path(std::move(file_path)) {
    TrackingLoad load = load_tracking_file(path);
    problem = std::move(load.error);
    current_book = std::move(load.book);
    connect(&draws, &DrawData::draw_table_published, this, &TrackingState::rescore);
    rescore();
}

std::optional<QString> TrackingState::apply(const TrackingChange& change) {
    if (change.error)
        return change.error;
    current_book = change.book;
    Q_EMIT book_changed();
    rescore();
    return std::nullopt;
}

void TrackingState::change_in_window(const std::function<void(TrackingBook&)>& change) {
    change(current_book);
    Q_EMIT book_changed();
    rescore();
}

std::optional<QString> TrackingState::add_ticket(TrackedTicket ticket) {
    if (!problem)
        return apply(add_tracked_ticket(path, std::move(ticket)));
    change_in_window([&](TrackingBook& book) {
        ticket.id = next_id(book.tickets);
        book.tickets.push_back(std::move(ticket));
    });
    return std::nullopt;
}

std::optional<QString> TrackingState::add_rule(FrozenRule rule) {
    if (!problem)
        return apply(add_frozen_rule(path, std::move(rule)));
    change_in_window([&](TrackingBook& book) {
        rule.id = next_id(book.rules);
        book.rules.push_back(std::move(rule));
    });
    return std::nullopt;
}

std::optional<QString> TrackingState::remove_ticket(std::int64_t id) {
    if (!problem)
        return apply(remove_tracked_ticket(path, id));
    change_in_window([id](TrackingBook& book) {
        std::erase_if(book.tickets, [id](const TrackedTicket& ticket) { return ticket.id == id; });
    });
    return std::nullopt;
}

std::optional<QString> TrackingState::remove_rule(std::int64_t id) {
    if (!problem)
        return apply(remove_frozen_rule(path, id));
    change_in_window([id](TrackingBook& book) {
        std::erase_if(book.rules, [id](const FrozenRule& rule) { return rule.id == id; });
    });
    return std::nullopt;
}

void TrackingState::rescore() {
    TablesByKind tables;
    for (const LotteryKind kind : all_lottery_kinds)
        tables[static_cast<std::size_t>(kind)] = draws.table(kind);
    const std::uint64_t scored = ++generation;
    // An empty book scores to nothing: no worker for it, as most windows track nothing and
    // every table they receive would start one.
    if (current_book.tickets.empty() && current_book.rules.empty()) {
        current_scores = score_tracking_book(current_book, tables);
        Q_EMIT scores_changed();
        return;
    }
    try {
        run_in_background([book = current_book, tables] { return score_tracking_book(book, tables); }, this,
                          [this, scored](TrackingScores result) {
                              --workers_out;
                              // A newer book or table is being scored: this one is stale.
                              if (scored != generation)
                                  return;
                              current_scores = std::move(result);
                              Q_EMIT scores_changed();
                          });
        ++workers_out;
    } catch (const std::system_error&) {
        // No thread to be had: scored here, a moment's wait rather than no scores.
        current_scores = score_tracking_book(current_book, tables);
        Q_EMIT scores_changed();
    }
}

}  // namespace dc
