#pragma once

#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

namespace dc {

// How the cells of a CSV row or a worksheet row read as the parts of a draw. Files from
// different sources spell the same draw differently; these accept the common spellings
// and give texts the feed format can hold (no white space, never empty).

// The issue number in a cell such as "2026001", "第2026001期" or " 2026001 ": the digits'
// text (sign included) and its value, or nothing.
struct IssueCell {
    QStringView text;
    std::int64_t value = 0;
};
std::optional<IssueCell> read_issue(QStringView cell);

// The date in a cell as the feed writes dates. A date with the year first, then month and
// day ("2026/1/1", "2026.01.01", "2026年1月1日", "20260101"; a time or a weekday may follow)
// is written yyyy-MM-dd; any other text stands as its first word, which a comma or a
// semicolon also ends (the feed's lines hold none).
struct DateText {
    bool is_date = false;
    std::array<char16_t, 10> iso{};  // when is_date
    QStringView word;                // the cell's first word

    QStringView text() const { return is_date ? QStringView(iso.data(), iso.size()) : word; }
};
DateText read_date(QStringView cell);

// The digits of a draw written in one cell: "9,4,8", "9 4 8", "948", "9-4-8",
// "['9', '4', '8']". An empty token between two separators ("9,,8") is a missing digit.
struct DigitTokens {
    static constexpr int most_kept = 8;
    int count = 0;  // how many there were, even beyond most_kept
    std::array<QStringView, most_kept> tokens;
};
DigitTokens split_digits(QStringView cell);

// One digit position's text as a draw row keeps it: the cell without quotes and brackets
// around it, or "-" (the feed's mark of a missing digit) when that is empty or not one word.
QStringView digit_word(QStringView cell);

// A cell holding exactly one decimal digit, such as "7" or " 7 ".
bool is_single_digit(QStringView cell);

// The feed's mark of a missing field.
inline constexpr char16_t missing_mark[] = u"-";

}  // namespace dc
