#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextCursor>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

class QPlainTextEdit;

namespace dc {

// How much text one step may insert: pieces of whole lines, added until the step has
// used its time budget (at least one piece per step). The first piece has piece_chars
// characters; later ones are sized from the pace measured so far to fill half of what
// is left of the budget, never smaller than the first. Every insertion has a fixed cost
// of its own, so a few large pieces fill the area markedly faster than many small ones.
struct InsertionLimits {
    std::chrono::milliseconds budget{20};
    qsizetype piece_chars = 16 * 1024;
    // The time in nanoseconds on a monotonic clock: each step's budget and the pace are
    // measured with it. A test gives a clock of its own to make the pace what it says.
    std::function<qint64()> clock = monotonic_nanoseconds;

    static qint64 monotonic_nanoseconds();
};

// Fills a text area with a long report in timed slices, each slice a queued step of the
// event loop. A whole-history back-test report has over 100,000 lines; inserting it in
// one call keeps the GUI thread busy for most of a second, while slices of ~20 ms leave
// input and painting their turn in between.
class ReportInserter : public QObject {
public:
    using StillWanted = std::function<bool()>;
    using Finished = std::function<void()>;

    ReportInserter(QPlainTextEdit* area, QObject* parent, InsertionLimits limits = {});

    // Empties the area and queues the slices of `text`. Before each slice `still_wanted`
    // is asked; once it answers false (someone replaced the area's content meanwhile), no
    // more text goes in. `finished` runs once, after the last slice or when the insertion
    // is given up. A call while an earlier insertion is unfinished gives that one up first.
    void start(QString text, StillWanted still_wanted, Finished finished);

    bool busy() const { return busy_; }

    // Puts the rest of an unfinished insertion in at once (or gives it up when it is no
    // longer wanted), so whoever reads the area next sees the whole report.
    void finish_now();

private:
    void queue_slice();
    void insert_slice(std::uint64_t generation);
    // Pieces until the text is in or `budget` is used (at least one piece); none: all of it.
    void insert_pieces(std::optional<std::chrono::milliseconds> budget);
    // How many characters to put in next with `time_left_ns` of the step's budget left.
    qsizetype piece_for(qint64 time_left_ns) const;
    void insert_piece(qsizetype chars);
    void stop();

    QPointer<QPlainTextEdit> area_;
    InsertionLimits limits_;
    QString text_;
    qsizetype offset_ = 0;
    QTextCursor tail_;  // the end of what is in; the user's own cursor stays where it is
    // The pace of this insertion so far: characters put in and the time that took.
    qsizetype paced_chars_ = 0;
    qint64 paced_ns_ = 0;
    StillWanted still_wanted_;
    Finished finished_;
    bool undo_was_enabled_ = true;
    bool busy_ = false;
    // Slices queued for a given-up insertion find a newer number and do nothing.
    std::uint64_t generation_ = 0;
};

}  // namespace dc
