#include "app/views/report_inserter.h"

#include <QMetaObject>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <algorithm>
#include <utility>

namespace dc {

qint64 InsertionLimits::monotonic_nanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

ReportInserter::ReportInserter(QPlainTextEdit* area, QObject* parent, InsertionLimits limits)
    : QObject(parent), area_(area), limits_(std::move(limits)) {
    limits_.piece_chars = std::max<qsizetype>(limits_.piece_chars, 1);
}

void ReportInserter::start(QString text, StillWanted still_wanted, Finished finished) {
    stop();
    if (!area_) {
        return;
    }
    text_ = std::move(text);
    offset_ = 0;
    paced_chars_ = 0;
    paced_ns_ = 0;
    still_wanted_ = std::move(still_wanted);
    finished_ = std::move(finished);
    busy_ = true;

    area_->clear();
    QTextDocument* document = area_->document();
    undo_was_enabled_ = document->isUndoRedoEnabled();
    // A report, like any text set whole, starts without an undo history; recording one
    // for every slice would also cost time and memory.
    document->setUndoRedoEnabled(false);
    tail_ = QTextCursor(document);
    queue_slice();
}

void ReportInserter::queue_slice() {
    // Queued to this object, so the slice is dropped if the window goes away first.
    QMetaObject::invokeMethod(
        this, [this, generation = generation_] { insert_slice(generation); }, Qt::QueuedConnection);
}

void ReportInserter::insert_slice(std::uint64_t generation) {
    if (generation != generation_ || !busy_) {
        return;
    }
    if (!area_ || !still_wanted_()) {
        stop();
        return;
    }
    insert_pieces(limits_.budget);
    if (offset_ < text_.size()) {
        queue_slice();
    } else {
        stop();
    }
}

void ReportInserter::finish_now() {
    if (!busy_) {
        return;
    }
    if (area_ && still_wanted_()) {
        insert_pieces(std::nullopt);
    }
    stop();
}

void ReportInserter::insert_pieces(std::optional<std::chrono::milliseconds> budget) {
    const bool first = offset_ == 0;
    const qint64 started = limits_.clock();
    const qint64 budget_ns = budget ? std::chrono::nanoseconds(*budget).count() : 0;
    do {
        if (!budget) {
            insert_piece(text_.size());  // all that is left, in one go
        } else {
            insert_piece(piece_for(budget_ns - (limits_.clock() - started)));
        }
    } while (offset_ < text_.size() && (!budget || limits_.clock() - started < budget_ns));
    if (first) {
        // The text went in at the user's cursor; leave it at the top, as a text set whole.
        area_->moveCursor(QTextCursor::Start);
    }
}

qsizetype ReportInserter::piece_for(qint64 time_left_ns) const {
    if (paced_ns_ <= 0 || time_left_ns <= 0) {
        return limits_.piece_chars;
    }
    // Half of what is left: the pace was measured on a shorter document, where text goes
    // in faster, so a piece meant to fill all of it could run well past the budget.
    const double chars =
        static_cast<double>(paced_chars_) * (static_cast<double>(time_left_ns) / 2.0) / static_cast<double>(paced_ns_);
    return std::max(limits_.piece_chars, static_cast<qsizetype>(std::min(chars, double(text_.size()))));
}

void ReportInserter::insert_piece(qsizetype chars) {
    // Whole lines only: a slice never leaves half a line for the next one.
    const qsizetype from = std::min(offset_ + std::max<qsizetype>(chars, 1), text_.size()) - 1;
    const qsizetype line_end = from < 0 ? -1 : text_.indexOf(u'\n', from);
    const qsizetype end = line_end < 0 ? text_.size() : line_end + 1;
    const qint64 before = limits_.clock();
    tail_.insertText(text_.sliced(offset_, end - offset_));
    paced_ns_ += limits_.clock() - before;
    paced_chars_ += end - offset_;
    offset_ = end;
}

void ReportInserter::stop() {
    if (!busy_) {
        return;
    }
    busy_ = false;
    ++generation_;
    if (area_) {
        area_->document()->setUndoRedoEnabled(undo_was_enabled_);
    }
    text_.clear();
    tail_ = QTextCursor();
    still_wanted_ = nullptr;
    // Taken out first: `finished` may start the next insertion.
    if (Finished finished = std::exchange(finished_, nullptr)) {
        finished();
    }
}

}  // namespace dc
