/*
 * Turns the text of single cells into the parts of a draw: an issue number, a date or digits. Each
 * reader first strips what surrounds the value and then parses strictly, reporting failure through
 * an empty optional, a false flag or the missing mark instead of throwing. Apart from the ISO
 * date, which is written into its own buffer, results are views into the cell or the static
 * missing mark, so the cell's text must outlive them.
 */
#include "draws/import/draw_cells.h"

#include "common/trim_space.h"
#include "common/whole_number.h"

#include <string_view>

namespace dc {
namespace {

bool is_one_of(QChar c, std::u16string_view set) {
    return set.find(c.unicode()) != std::u16string_view::npos;
}

// Marks that wrap a draw or a digit in exported lists and quoted spreadsheets.
constexpr std::u16string_view wrapping_marks = u"[](){}'\"\u201C\u201D\u2018\u2019\u3010\u3011\uFF08\uFF09";
// Separators that can stand between a draw's digits besides white space and hyphens.
constexpr std::u16string_view list_separators = u",;|/\u3001\uFF0C\uFF1B";

bool is_list_separator(QChar c) {
    return is_one_of(c, list_separators);
}

bool is_ascii_alphanumeric(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

// White space or a wrapping mark; a digit, the usual case, is told apart first.
bool is_strippable(QChar c) {
    // The alphanumeric test only saves time: no ASCII letter or digit is white space or in the set
    // of marks.
    return !is_ascii_alphanumeric(c) && (c.isSpace() || is_one_of(c, wrapping_marks));
}

QStringView strip_wrapping(QStringView text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && is_strippable(text[begin]))
        ++begin;
    while (end > begin && is_strippable(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

bool is_ascii_digit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The number of ASCII digits from `at` on, at most `most`, read into `value`.
int read_digits(QStringView text, qsizetype& at, int most, int& value) {
    // `at` moves past the digits read, so calls can be chained along one text. A return below
    // `most` means a non-digit or the end came first.
    int count = 0;
    value = 0;
    while (count < most && at < text.size() && is_ascii_digit(text[at])) {
        value = value * 10 + (text[at++].unicode() - u'0');
        ++count;
    }
    return count;
}

bool is_month_day(int month, int day) {
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

template <typename Separator, typename Add>
void split_at(QStringView text, Separator is_separator, bool keep_empty, Add add) {
    // The loop runs one step past the last character so that the final token is added too. With
    // `keep_empty`, "9,,8" gives "9", "" and "8", which keeps the 8 in third position; without it,
    // a run of separators counts as one.
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !is_separator(text[i]))
            continue;
        if (keep_empty || i > start)
            add(text.mid(start, i - start));
        start = i + 1;
    }
}

}  // namespace

std::optional<IssueCell> read_issue(QStringView cell) {
    QStringView text = trim_space(cell);
    if (text.startsWith(u'第'))
        text = text.sliced(1);
    if (text.endsWith(u'期'))
        text.chop(1);
    // Trimmed a second time because blanks may stand between the number and the marks just
    // removed, as in "第 2026001 期".
    IssueCell issue{trim_space(text)};
    if (!parse_plain_integer(issue.text, issue.value))
        return std::nullopt;
    return issue;
}

namespace {

// A cell's first word: "2026-01-01 21:15:00" gives "2026-01-01". A comma or semicolon
// also ends it, since the feed format's lines hold none.
QStringView first_word(QStringView cell) {
    const QStringView text = trim_space(cell);
    qsizetype end = 0;
    while (end < text.size() && !text[end].isSpace() && text[end] != u',' && text[end] != u';')
        ++end;
    return text.first(end);
}

struct Day {
    int year = 0, month = 0, day = 0;
};

std::optional<Day> read_day(QStringView text) {
    qsizetype at = 0;
    Day d;
    // The end-of-text test comes last but is needed: the next statement reads the character after
    // the year.
    if (read_digits(text, at, 4, d.year) != 4 || d.year < 1900 || d.year > 2099 || at == text.size())
        return std::nullopt;
    if (is_ascii_digit(text[at])) {  // 20260101
        if (read_digits(text, at, 2, d.month) != 2 || read_digits(text, at, 2, d.day) != 2)
            return std::nullopt;
    } else {
        // One or two digits are enough here, since a separator ends the month; the form without
        // separators needs exactly two. The two separators need not be the same.
        if (!is_one_of(text[at++], u"-/.年") || read_digits(text, at, 2, d.month) == 0)
            return std::nullopt;
        if (at == text.size() || !is_one_of(text[at++], u"-/.月") || read_digits(text, at, 2, d.day) == 0)
            return std::nullopt;
    }
    // Anything but a further digit may follow: "日", "(周四)", a time.
    if ((at < text.size() && is_ascii_digit(text[at])) || !is_month_day(d.month, d.day))
        return std::nullopt;
    return d;
}

// Fills from the right and pads with zeros: 1 at width 2 becomes "01".
void write_digits(char16_t* out, int value, int width) {
    for (int i = width - 1; i >= 0; --i, value /= 10)
        out[i] = static_cast<char16_t>(u'0' + value % 10);
}

}  // namespace

DateText read_date(QStringView cell) {
    DateText date;
    date.word = first_word(cell);
    const auto day = read_day(date.word);
    if (!day)
        return date;
    date.is_date = true;
    write_digits(date.iso.data(), day->year, 4);
    date.iso[4] = u'-';
    write_digits(date.iso.data() + 5, day->month, 2);
    date.iso[7] = u'-';
    write_digits(date.iso.data() + 8, day->day, 2);
    return date;
}

DigitTokens split_digits(QStringView cell) {
    DigitTokens out;
    // Counting goes on when the array is full, so a caller can tell a cell with too many tokens
    // from one that just fits.
    const auto add = [&out](QStringView token) {
        if (out.count < DigitTokens::most_kept)
            out.tokens[out.count] = strip_wrapping(token);
        ++out.count;
    };
    const QStringView text = strip_wrapping(cell);
    if (text.isEmpty())
        return out;
    const auto has = [text](auto predicate) {
        for (QChar c : text)
            if (predicate(c))
                return true;
        return false;
    };
    const auto is_space = [](QChar c) { return c.isSpace(); };
    const auto is_hyphen = [](QChar c) { return c == u'-'; };
    // The order of these tests matters. List separators go first so that the blanks in "9, 4, 8"
    // are only stripped from the tokens, and white space goes before hyphens so that "9 - 8" keeps
    // "-" as a token of its own. For "['9', '4', '8']" the outer strip leaves "9', '4', '8", the
    // commas split it, and stripping each token gives 9, 4 and 8.
    if (has(is_list_separator))
        split_at(text, is_list_separator, true, add);
    else if (has(is_space))
        split_at(text, is_space, false, add);
    else if (text.size() > 1 && has(is_hyphen))
        split_at(text, is_hyphen, true, add);
    else if (!has([](QChar c) { return !c.isDigit(); }))
        for (qsizetype i = 0; i < text.size(); ++i)  // "948": one digit a character
            add(text.sliced(i, 1));
    else
        add(text);
    return out;
}

QStringView digit_word(QStringView cell) {
    const QStringView word = strip_wrapping(cell);
    // A cell with several words, such as "9 4", must not pass through whole: the inner blank would
    // add a field to a feed line.
    for (QChar c : word)
        if (c.isSpace() || is_list_separator(c))
            return QStringView(missing_mark);
    return word.isEmpty() ? QStringView(missing_mark) : word;
}

bool is_single_digit(QStringView cell) {
    const QStringView text = trim_space(cell);
    return text.size() == 1 && text[0].isDigit();
}

}  // namespace dc
