/*
 * Finds the draws whose first three digits differ between a P3 table and a P5 table. Each table
 * becomes a list of rows in ascending key order, and the two lists are walked together as in a
 * merge, so a draw found in only one table is passed over. Results are added to the caller's
 * DataCheck, whose earlier findings stay in place.
 */
#include "draws/check/check_steps.h"
#include "draws/issue_calendar.h"

#include <algorithm>
#include <array>

namespace dc {
namespace {

constexpr int shared_positions = 3;

// Borrows its row from the table, so the table must outlive the list.
struct KeyedRow {
    std::int64_t key;
    const DrawRow* row;
};

// The rows oldest first by the draw they name, so 26001 in one table meets 2026001 in
// the other.
std::vector<KeyedRow> rows_by_key(const DrawTable& table) {
    std::vector<KeyedRow> rows;
    rows.reserve(table.row_count());
    for_each_oldest_first(table, [&rows](const DrawRow& row) { rows.push_back({issue_key(row.issue()), &row}); });
    const auto by_key = [](const KeyedRow& a, const KeyedRow& b) { return a.key < b.key; };
    // Stable, so rows sharing a key keep the order they were visited in; the comparison reads only
    // the first of them.
    if (!std::is_sorted(rows.begin(), rows.end(), by_key))
        std::stable_sort(rows.begin(), rows.end(), by_key);
    return rows;
}

using SharedDigits = std::array<std::int64_t, shared_positions>;

// The first three digits, or nothing when one is not a digit: a broken draw is reported
// on its own, not compared.
std::optional<SharedDigits> first_digits(const DrawRow& row) {
    SharedDigits digits{};
    for (int position = 0; position < shared_positions; ++position) {
        const DigitCell& cell = row.digit(position);
        if (!cell.has_value() || cell.value < 0 || cell.value > 9)
            return std::nullopt;
        digits[static_cast<std::size_t>(position)] = cell.value;
    }
    return digits;
}

// "948"
QString digits_text(const SharedDigits& digits) {
    QString text;
    for (std::int64_t digit : digits)
        text += QString::number(digit);
    return text;
}

// "26001期：P3为948，P5前三位为123", the checked kind first.
QString difference_text(const DrawRow& checked, LotteryKind kind, const SharedDigits& p3, const SharedDigits& p5) {
    const QString p3_part = QStringLiteral("P3为") + digits_text(p3);
    const QString p5_part = QStringLiteral("P5前三位为") + digits_text(p5);
    const bool p3_first = kind == LotteryKind::P3;
    return issue_text(checked.issue()) + QStringLiteral("期：") + (p3_first ? p3_part : p5_part) + u'，' +
           (p3_first ? p5_part : p3_part);
}

}  // namespace

void compare_p3_with_p5(const DrawTable& table, const DrawTable& other, DataCheck& check) {
    const bool p3_p5 = table.kind() == LotteryKind::P3 && other.kind() == LotteryKind::P5;
    const bool p5_p3 = table.kind() == LotteryKind::P5 && other.kind() == LotteryKind::P3;
    if (!p3_p5 && !p5_p3)
        return;
    // Set before the walk, so it names the other kind even when no draw is shared.
    check.compared_kind = other.kind();
    const std::vector<KeyedRow> mine = rows_by_key(table);
    const std::vector<KeyedRow> theirs = rows_by_key(other);
    auto a = mine.begin();
    auto b = theirs.begin();
    while (a != mine.end() && b != theirs.end()) {
        // Both lists ascend, so the smaller key cannot turn up later in the other one. With keys
        // 1, 3 against 2, 3, the walk drops 1, then 2, and compares 3.
        if (a->key < b->key) {
            ++a;
            continue;
        }
        if (b->key < a->key) {
            ++b;
            continue;
        }
        // Counted before the digits are read, so a draw with a broken digit still counts as
        // shared.
        ++check.shared_issues;
        const auto digits = first_digits(*a->row);
        const auto other_digits = first_digits(*b->row);
        if (digits && other_digits && *digits != *other_digits) {
            DataFinding finding{DataFinding::Kind::DiffersFromP5, {}, a->row->issue(), 1};
            // The P3 digits are passed first whichever table is being checked.
            finding.text = difference_text(*a->row, table.kind(), p3_p5 ? *digits : *other_digits,
                                           p3_p5 ? *other_digits : *digits);
            check.findings.push_back(std::move(finding));
        }
        // A repeated issue is compared once.
        const std::int64_t key = a->key;
        while (a != mine.end() && a->key == key)
            ++a;
        while (b != theirs.end() && b->key == key)
            ++b;
    }
}

}  // namespace dc
