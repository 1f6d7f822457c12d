#pragma once

#include "history/tracking_file.h"
#include "stats/tracking/ledger.h"
#include "validation/forward_scoring.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace dc {

class DrawData;

// A frozen rule's score on the draws there are, or why it could not be scored.
struct RuleScore {
    std::optional<ForwardScore> score;
    QString error;
};

// Every entry of the book scored against the tables the window holds.
struct TrackingScores {
    TrackingBook book;             // the book as it was scored
    LedgerScores ledger;           // per ticket of the book, in its order
    std::vector<RuleScore> rules;  // per rule of the book, in its order
};

// The tickets and frozen rules of "投注跟踪" and their scores. The book is the tracking
// file's: every change goes through the file first and shows only once it is saved. When
// the file is damaged it is left alone; the book then starts empty and lives only in the
// window, and file_problem() says so. Scores are worked out on the background helper
// whenever the book or a table changes, and only the newest work is shown.
class TrackingState : public QObject {
    Q_OBJECT

public:
    TrackingState(DrawData& draws, QString file_path, QObject* parent = nullptr);

    const TrackingBook& book() const { return current_book; }
    const QString& file_path() const { return path; }
    // Why the file is not used, when it is not.
    const std::optional<QString>& file_problem() const { return problem; }

    // The newest scores, with the book they were worked out for: for a moment after a
    // change that is the book before it. Empty until the first scoring is back.
    const TrackingScores& scores() const { return current_scores; }
    bool scoring() const { return workers_out > 0; }

    // Each gives why the change could not be saved, or nothing once it is in the book.
    std::optional<QString> add_ticket(TrackedTicket ticket);
    std::optional<QString> add_rule(FrozenRule rule);
    std::optional<QString> remove_ticket(std::int64_t id);
    std::optional<QString> remove_rule(std::int64_t id);

Q_SIGNALS:
    void book_changed();
    void scores_changed();

private:
    // A change made through the file, or on the window's own book while the file is damaged.
    std::optional<QString> change(const std::function<TrackingChange()>& in_file,
                                  const std::function<void(TrackingBook&)>& in_window);
    void rescore();

    DrawData& draws;
    QString path;
    std::optional<QString> problem;
    TrackingBook current_book;
    TrackingScores current_scores;
    std::uint64_t generation = 0;
    int workers_out = 0;
};

// The book's entries scored against `tables`: what the worker of TrackingState runs, and
// what a test or a benchmark can run by itself.
TrackingScores score_tracking_book(const TrackingBook& book, const TablesByKind& tables);

}  // namespace dc
