/*
 * Keeps the tracked tickets and rules in step with their file and scores them against the draw
 * tables. A change goes through change(), which replaces the book, announces it and starts a
 * rescore; a newly published table starts one too. Scoring works on copies of the book and the
 * tables, and its result is taken over only if no later rescore has begun. Listeners thus hear
 * book_changed first and scores_changed once the figures have caught up.
 */
#include "app/tracking/tracking_state.h"

#include "app/data/draw_data.h"
#include "common/background_task.h"
#include "common/compass_error.h"

namespace dc {

namespace {

RuleScore score_rule(const FrozenRule& rule, const TablesByKind& tables) {
    RuleScore result;
    const DrawTablePtr& table = tables[static_cast<std::size_t>(rule.kind)];
    if (!table) {
        // A kind without a table is no failure. The rule gets a default score, not an absent one,
        // so it is listed as scored with no error text.
        result.score = ForwardScore{};
        return result;
    }
    // An exception is kept as this rule's error, so one rule that cannot be scored does not take
    // the scores of the others with it.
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
    // The book travels with its scores, so entry i of either list can be matched with score i even
    // after the current book has changed.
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
    // Scores the loaded book against the tables already there, as the connection above reports
    // only those published from now on.
    rescore();
}

std::optional<QString> TrackingState::change(const std::function<TrackingChange()>& in_file,
                                             const std::function<void(TrackingBook&)>& in_window) {
    TrackingChange change;
    if (!problem) {
        change = in_file();
    } else {
        // The damaged file stays as it is; the window keeps its own book meanwhile.
        change.book = current_book;
        // The function works on a copy, so if it throws half-way the current book is still whole
        // and no signal is sent.
        try {
            in_window(change.book);
        } catch (const std::exception&) {
            change.error = current_failure_description();
        }
    }
    if (change.error)
        return change.error;
    current_book = std::move(change.book);
    // At this point scores() may still describe the book before the change. A listener that pairs
    // entries with scores should use the book inside scores(), not book().
    Q_EMIT book_changed();
    rescore();
    return std::nullopt;
}

std::optional<QString> TrackingState::add_ticket(TrackedTicket ticket) {
    // The ticket is captured by reference in both functions, which is enough because change()
    // calls at most one of them and does so before it returns.
    return change([&] { return add_tracked_ticket(path, ticket); },
                  [&](TrackingBook& book) { add_ticket_to(book, ticket); });
}

std::optional<QString> TrackingState::add_rule(FrozenRule rule) {
    return change([&] { return add_frozen_rule(path, rule); }, [&](TrackingBook& book) { add_rule_to(book, rule); });
}

std::optional<QString> TrackingState::remove_ticket(std::int64_t id) {
    return change([&] { return remove_tracked_ticket(path, id); },
                  [id](TrackingBook& book) { remove_ticket_from(book, id); });
}

std::optional<QString> TrackingState::remove_rule(std::int64_t id) {
    return change([&] { return remove_frozen_rule(path, id); },
                  [id](TrackingBook& book) { remove_rule_from(book, id); });
}

void TrackingState::rescore() {
    TablesByKind tables;
    for (const LotteryKind kind : all_lottery_kinds)
        tables[static_cast<std::size_t>(kind)] = draws.table(kind);
    // Counted up before the branch for an empty book too, so a worker still busy with the book
    // before it was emptied finds its number outdated. With rescores 4 and 5 out, the result of 4
    // is dropped whichever returns first.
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
                              // Counted down before the test for staleness. A dropped result has
                              // also returned, and scoring() would otherwise stay true for good.
                              --workers_out;
                              // A newer book or table is being scored: this one is stale.
                              if (scored != generation)
                                  return;
                              current_scores = std::move(result);
                              Q_EMIT scores_changed();
                          });
        // Counted only after the start has succeeded, so the fallback below leaves scoring() as it
        // was.
        ++workers_out;
    } catch (const std::system_error&) {
        // No thread to be had: scored here, a moment's wait rather than no scores.
        current_scores = score_tracking_book(current_book, tables);
        Q_EMIT scores_changed();
    }
}

}  // namespace dc
