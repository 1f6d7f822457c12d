// Feeds arbitrary bytes, decoded as UTF-8 like a downloaded body, to the feed parser of
// every lottery kind, and checks the table against a plain reading of the feed rules.

#include "common/compass_error.h"
#include "common/whole_number.h"
#include "draws/feed_parser.h"
#include "draws/issue_calendar.h"
#include "fuzz_check.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

namespace dc::fuzz {
namespace {

// Builds fields one QChar at a time and closes a field only when it holds something, so a run of
// white space never yields an empty field: "a", two spaces and "b" give two fields. The field
// count tested in expected_issues depends on this.
QStringList split_at_space(const QString& line) {
    QStringList fields;
    QString field;
    for (QChar c : line) {
        if (!c.isSpace()) {
            field += c;
        } else if (!field.isEmpty()) {
            fields.append(field);
            field.clear();
        }
    }
    // No space follows the last field of a trimmed line, so it is added here; without this step a
    // line with exactly enough fields would count one short.
    if (!field.isEmpty())
        fields.append(field);
    return fields;
}

// The issues of the lines the rules keep, newest first.
std::vector<std::int64_t> expected_issues(const QString& body, LotteryKind kind) {
    std::vector<std::int64_t> issues;
    for (const QString& raw : body.trimmed().split(u'\n')) {
        const QString line = raw.trimmed();
        // The empty test must come first, since front() needs a character to read.
        if (line.isEmpty() || line.front() == u'<')
            continue;
        const QStringList fields = split_at_space(line);
        std::int64_t issue = 0;
        // Surplus fields do not disqualify a line, though check_row wants exactly field_count in
        // the finished row.
        if (fields.size() >= field_count(kind) && parse_plain_integer(fields.front(), issue))
            issues.push_back(issue);
    }
    // Newest first by the draw each issue names: 26001 comes after 2025358.
    std::sort(issues.begin(), issues.end(), [](std::int64_t a, std::int64_t b) { return issue_key(a) > issue_key(b); });
    return issues;
}

// A decimal number as the feed writes it, read by the C library instead of the parser:
// digits of other scripts are mapped to ASCII first, as the parser does.
std::optional<double> expected_number(QStringView field) {
    // Needed because strtod alone accepts more, such as "inf", "nan" and "0x10". "5.", ".5" and
    // "1e3" pass, a lone "." does not. The anchors cover the whole text, so an embedded zero byte
    // fails here and strtod never stops short of the end.
    static const QRegularExpression shape(
        QStringLiteral(R"(\A[+-]?(?:[0-9]+(?:\.[0-9]*)?|\.[0-9]+)(?:[eE][+-]?[0-9]+)?\z)"));
    std::string ascii;
    for (QChar c : field) {
        if (c.isDigit())
            ascii.push_back(static_cast<char>('0' + c.digitValue()));
        else if (c.unicode() < 0x80)
            ascii.push_back(static_cast<char>(c.unicode()));
        else
            return std::nullopt;
    }
    if (!shape.match(QString::fromLatin1(ascii)).hasMatch())
        return std::nullopt;
    const double value = std::strtod(ascii.c_str(), nullptr);
    // A well-shaped number can still overflow: "1e999" becomes infinity and counts as no number.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

void check_number_cell(const DrawRow& row, int column) {
    const QStringView field = row.field(first_digit_column + column);
    const std::optional<double> number = parse_feed_number(field);
    const std::optional<double> expected = expected_number(field);
    // Presence is compared first, so once number is known to be set below, expected may be
    // dereferenced too.
    require(number.has_value() == expected.has_value(),
            "a digit field parses as a number exactly when it has a number's shape");
    const DigitCell& digit = row.digit(column);
    if (!number) {
        require(digit.state == DigitCell::State::Missing, "a digit field that is no number is missing");
        return;
    }
    require(*number == *expected, "a digit field's number is the C library's reading of it");
    const double whole = std::trunc(*number);
    // The bound is 2^63, which a double holds exactly, and the strict comparison keeps the cast to
    // 64 bits defined. "-3.7" must give -3. "9223372036854775807" rounds up to 2^63 as a double,
    // so it must be NotWhole, and so must -2^63, because the magnitude is what is compared.
    if (std::fabs(whole) < 9223372036854775808.0)
        require(digit.has_value() && digit.value == static_cast<std::int64_t>(whole),
                "a digit is its number cut toward zero");
    else
        require(digit.state == DigitCell::State::NotWhole, "a digit beyond 64 bits is not whole");
}

// Stricter than check_number_cell: "3.5" has no value here, where a numeric column would cut it to
// 3.
void check_text_digit(const DrawRow& row, int position) {
    std::int64_t value = 0;
    const bool whole = parse_plain_integer(row.field(first_digit_column + position), value);
    const DigitCell& digit = row.digit(position);
    require(digit.has_value() == whole, "a text digit has a value exactly when it spells a whole number");
    require(!whole || digit.value == value, "a text digit's value is the number it spells");
}

void check_row(const DrawTable& table, std::size_t index) {
    const DrawRow& row = table.row(index);
    const LotteryKind kind = table.kind();
    require(row.field_count() == field_count(kind), "a row has the kind's field count");
    for (int column = 0; column < row.field_count(); ++column) {
        const QStringView field = row.field(column);
        require(!field.isEmpty(), "no field is empty");
        require(std::none_of(field.begin(), field.end(), [](QChar c) { return c.isSpace(); }),
                "no field holds white space");
        // indexOf returns the first match, so a name used twice within a kind would fail at its
        // second column.
        require(column_names(kind).indexOf(column_names(kind)[column]) == column,
                "a cell read by its column name is this field");
    }
    std::int64_t issue = 0;
    require(parse_plain_integer(row.field(issue_column), issue) && issue == row.issue(),
            "the issue is the first field's number");
    for (int column = 0; column < numeric_digit_columns; ++column)
        check_number_cell(row, column);
    for (int position = numeric_digit_columns; position < position_count(kind); ++position)
        check_text_digit(row, position);
}

void check_kind(const QString& body, LotteryKind kind) {
    const std::vector<std::int64_t> issues = expected_issues(body, kind);
    // The optional lets the table be built inside the try block and outlive it. Only CompassError
    // counts as a refusal; another exception type would escape and end the run.
    std::optional<DrawTable> table;
    try {
        table.emplace(parse_feed(body, kind));
    } catch (const CompassError& error) {
        require(error.description() == QString::fromUtf16(no_usable_rows_message),
                "a refused feed says that it has no usable data");
        require(issues.empty(), "a feed is refused only when no line is usable");
        return;
    }
    require(table->kind() == kind, "the table is of the kind asked for");
    // Must precede the loop, which indexes issues by the table's row numbers.
    require(table->row_count() == issues.size(), "every usable line is one row");
    for (std::size_t i = 0; i < table->row_count(); ++i) {
        // Keys are compared rather than issues, because std::sort leaves issues with equal keys,
        // such as 26001 and 2026001, in no fixed order.
        require(issue_key(table->row(i).issue()) == issue_key(issues[i]), "rows stand newest first");
        check_row(*table, i);
    }
    require(table->first_rows(3).size() == std::min<std::size_t>(3, table->row_count()),
            "the first rows never exceed the table");
}

}  // namespace
}  // namespace dc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Invalid UTF-8 becomes replacement characters, so every input gives a body to parse.
    const QString body = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (dc::LotteryKind kind : dc::all_lottery_kinds)
        dc::fuzz::check_kind(body, kind);
    return 0;
}
