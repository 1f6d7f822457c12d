#pragma once

#include "draws/lottery_kind.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace dc {

// A drawn digit as a whole number, read the way every analysis reads it: a number cell
// cut toward zero, a text cell (P5's fourth and fifth digits) when it spells a whole number.
struct DigitCell {
    enum class State : std::uint8_t { Value, Missing, NotWhole };
    State state = State::Missing;
    std::int64_t value = 0;

    bool has_value() const { return state == State::Value; }
};

inline constexpr int max_fields = 17;

// One draw as the feed gave it: every field's text, plus its digits as whole numbers. The
// texts live in the feed body that its table keeps, so a row is only used through its table.
class DrawRow {
public:
    struct Span {
        std::uint32_t start = 0;
        std::uint32_t length = 0;
    };
    using Spans = std::array<Span, max_fields>;

    DrawRow(const QChar* text, const Spans& fields, int field_count, std::int64_t issue,
            std::array<DigitCell, max_positions> digits);
    DrawRow(DrawRow&&) = default;
    DrawRow& operator=(DrawRow&&) = default;
    DrawRow(const DrawRow&) = delete;  // a copy could outlive the text it points into

    std::int64_t issue() const { return issue_; }
    int field_count() const { return field_count_; }
    // A field's text exactly as it stood in the feed.
    QStringView field(int column) const;
    const DigitCell& digit(int position) const { return digits_.at(position); }

private:
    const QChar* text_;  // the feed body, owned by the table
    Spans fields_;
    int field_count_;
    std::int64_t issue_;
    std::array<DigitCell, max_positions> digits_;
};

// One kind's draws, newest first. Built once and never changed, so any thread may read
// a published table without a lock.
class DrawTable {
public:
    // Orders the rows by issue number, greatest first. `source` is the text the rows'
    // fields point into; the table keeps it alive.
    DrawTable(LotteryKind kind, std::vector<DrawRow> rows, QString source = {});

    LotteryKind kind() const { return kind_; }
    std::size_t row_count() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    const std::vector<DrawRow>& rows() const { return rows_; }
    const DrawRow& row(std::size_t index) const { return rows_.at(index); }
    // The newest `count` draws (all of them when the table is shorter).
    std::span<const DrawRow> first_rows(std::size_t count) const;
    // How many draws come after the one `issue` names (either issue form): they are the
    // newest rows, and the next row, if any, is that draw or an older one.
    std::size_t count_after(std::int64_t issue) const;
    // Where `row` stood in the text the table was read from, in characters from its start:
    // the rows are kept in issue order, and this recovers the order of the file. Nothing
    // when the row's text lies outside that source.
    std::optional<std::size_t> source_position(const DrawRow& row) const;

private:
    LotteryKind kind_;
    QString source_;
    std::vector<DrawRow> rows_;
};

using DrawTablePtr = std::shared_ptr<const DrawTable>;

}  // namespace dc
