#pragma once

#include "draws/draw_table.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace dc {

// One thing the data check found, as one line of its listing.
struct DataFinding {
    enum class Kind {
        MissingIssue,   // an issue number missing inside a year
        IssueOrder,     // an issue out of order in the file, or repeated
        DateBackwards,  // a draw dated before the draw before it
        BadDigit,       // a digit missing or outside 0–9
        DiffersFromP5,  // information only: P3's digits differ from P5's first three
    };
    Kind kind = Kind::MissingIssue;
    QString text;
    // The draw the line is about; for a run of missing issues, the first of them.
    std::int64_t issue = 0;
    // How many issues the line stands for: the length of a run of missing issues, else 1.
    std::size_t issue_count = 1;

    // Information is listed but is not a fault of the table.
    bool information() const { return kind == Kind::DiffersFromP5; }
};

// What the check of one kind's table found.
struct DataCheck {
    LotteryKind kind = LotteryKind::D3;
    std::size_t rows = 0;
    std::optional<std::int64_t> first_issue;  // the oldest draw
    std::optional<std::int64_t> last_issue;   // the newest draw
    QString first_date;
    QString last_date;
    // Oldest first within each kind of finding, the kinds in the order of DataFinding::Kind.
    std::vector<DataFinding> findings;
    // Set when P3 and P5 were compared: the other kind, and how many issues both hold.
    std::optional<LotteryKind> compared_kind;
    std::size_t shared_issues = 0;

    // The findings that are faults of the table: what the button's count shows.
    std::size_t problem_count() const;
};

// Checks `table`. When `other` is given and the two are P3 and P5 (either way round),
// the issues they share are compared as information.
DataCheck check_draw_table(const DrawTable& table, const DrawTable* other = nullptr);

// The listing the dialog and `digit_compass_cli check` show.
QString data_check_text(const DataCheck& check);
// "数据检查 — {kind}"
QString data_check_title(LotteryKind kind);
// "数据检查", or "数据检查（{n}）" while the table has n problems.
QString data_check_button_text(std::size_t problems);

}  // namespace dc
