#include "draws/feed_parser.h"

#include "common/compass_error.h"
#include "common/trim_space.h"
#include "common/whole_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include <locale.h>  // newlocale and strtod_l (POSIX), _create_locale (Windows): not in <clocale>

namespace dc {
namespace {

// Splits at runs of white space, stopping once `wanted` fields are found; returns how
// many were found. Offsets are taken from `origin`, the start of the whole body.
int split_fields(QStringView line, const QChar* origin, int wanted, DrawRow::Spans& fields) {
    int found = 0;
    qsizetype i = 0;
    const auto offset = static_cast<std::uint32_t>(line.data() - origin);
    while (i < line.size() && found < wanted) {
        while (i < line.size() && line[i].isSpace())
            ++i;
        const qsizetype start = i;
        while (i < line.size() && !line[i].isSpace())
            ++i;
        if (i > start)
            fields[found++] = {offset + static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(i - start)};
    }
    return found;
}

// Maps the field to ASCII (decimal digits of any script become 0-9) and checks the
// number's shape; from_chars alone would also take "inf", "nan" and hex forms.
bool to_ascii_number(QStringView field, std::string& out) {
    out.clear();
    qsizetype i = 0;
    auto digits = [&] {
        qsizetype count = 0;
        for (; i < field.size() && field[i].isDigit(); ++i, ++count)
            out.push_back(static_cast<char>('0' + field[i].digitValue()));
        return count;
    };
    if (i < field.size() && (field[i] == u'+' || field[i] == u'-'))
        out.push_back(field[i++] == u'-' ? '-' : '+');
    qsizetype mantissa_digits = digits();
    if (i < field.size() && field[i] == u'.') {
        out.push_back('.');
        ++i;
        mantissa_digits += digits();
    }
    if (mantissa_digits == 0)
        return false;
    if (i < field.size() && (field[i] == u'e' || field[i] == u'E')) {
        out.push_back('e');
        ++i;
        if (i < field.size() && (field[i] == u'+' || field[i] == u'-'))
            out.push_back(field[i++] == u'-' ? '-' : '+');
        if (digits() == 0)
            return false;
    }
    return i == field.size();
}

DigitCell digit_from_number(std::optional<double> number) {
    if (!number)
        return {DigitCell::State::Missing, 0};
    const double whole = std::trunc(*number);
    // 2^63 itself does not fit; everything strictly below it in magnitude does.
    if (!(std::fabs(whole) < 9223372036854775808.0))
        return {DigitCell::State::NotWhole, 0};
    return {DigitCell::State::Value, static_cast<std::int64_t>(whole)};
}

DigitCell digit_from_text(QStringView text) {
    std::int64_t value = 0;
    if (!parse_plain_integer(text, value))
        return {DigitCell::State::NotWhole, 0};
    return {DigitCell::State::Value, value};
}

std::optional<DrawRow> parse_line(QStringView line, const QChar* origin, LotteryKind kind) {
    const int wanted = field_count(kind);
    DrawRow::Spans fields;
    if (split_fields(line, origin, wanted, fields) < wanted)
        return std::nullopt;
    auto text = [&](int column) { return QStringView(origin + fields[column].start, fields[column].length); };
    std::int64_t issue = 0;
    if (!parse_plain_integer(text(issue_column), issue))
        return std::nullopt;

    std::array<DigitCell, max_positions> digits;
    for (int i = 0; i < numeric_digit_columns; ++i)
        digits[i] = digit_from_number(parse_feed_number(text(first_digit_column + i)));
    for (int i = numeric_digit_columns; i < position_count(kind); ++i)
        digits[i] = digit_from_text(text(first_digit_column + i));

    return DrawRow(origin, fields, wanted, issue, digits);
}

// from_chars refuses a value too small for a double just as one too large. The C library
// tells them apart: it rounds the first toward zero and gives the second as infinity.
// Read in the C locale, whatever the user's decimal separator.
double read_out_of_range(const std::string& ascii) {
#if defined(Q_OS_WIN)
    static const _locale_t c_locale = _create_locale(LC_ALL, "C");
    return _strtod_l(ascii.c_str(), nullptr, c_locale);
#else
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtod_l(ascii.c_str(), nullptr, c_locale);
#endif
}

}  // namespace

std::optional<double> parse_feed_number(QStringView field) {
    // Nearly every digit field is one ASCII digit.
    if (field.size() == 1 && field[0] >= u'0' && field[0] <= u'9')
        return static_cast<double>(field[0].unicode() - u'0');
    thread_local std::string ascii;
    if (!to_ascii_number(field, ascii))
        return std::nullopt;
    const char* begin = ascii.data() + (ascii.front() == '+' ? 1 : 0);
    double value = 0;
    const auto result = std::from_chars(begin, ascii.data() + ascii.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        value = read_out_of_range(ascii);
    else if (result.ec != std::errc())
        return std::nullopt;
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

DigitCell parse_feed_digit(QStringView field, int position) {
    return position < numeric_digit_columns ? digit_from_number(parse_feed_number(field)) : digit_from_text(field);
}

namespace {

// Room for the rows of any real feed at once: growing the vector step by step copies
// the rows and touches fresh pages at every step. Capped, so that a huge junk body
// full of line breaks cannot make the parser reserve far more than it will fill.
std::size_t expected_rows(const QString& body) {
    constexpr qsizetype most_reserved = 1 << 16;
    return static_cast<std::size_t>(std::min(body.count(u'\n') + 1, most_reserved));
}

}  // namespace

DrawTable parse_feed(const QString& body, LotteryKind kind) {
    std::vector<DrawRow> rows;
    rows.reserve(expected_rows(body));
    const QChar* origin = body.constData();
    QStringView rest = trim_space(body);
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf(u'\n');
        const QStringView line = trim_space(end < 0 ? rest : rest.first(end));
        rest = end < 0 ? QStringView() : rest.sliced(end + 1);
        if (line.isEmpty() || line.front() == u'<')
            continue;
        if (auto row = parse_line(line, origin, kind))
            rows.push_back(std::move(*row));
    }
    if (rows.empty())
        throw CompassError(QString::fromUtf16(no_usable_rows_message));
    return DrawTable(kind, std::move(rows), body);
}

}  // namespace dc
