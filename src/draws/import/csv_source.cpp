#include "draws/import/csv_source.h"

#include "draws/import/draw_cells.h"
#include "draws/import/header_names.h"

#include <array>
#include <tuple>

namespace dc {

bool CsvSource::is_delimiter(QChar c) const {
    return delimiter_.isNull() ? (c == u' ' || c == u'\t') : c == delimiter_;
}

bool CsvSource::at_row_end() const {
    return at_ >= text_.size() || text_[at_] == u'\n' || text_[at_] == u'\r';
}

void CsvSource::skip_blanks() {
    while (at_ < text_.size() && (text_[at_] == u' ' || text_[at_] == u'\t') && text_[at_] != delimiter_)
        ++at_;
}

bool CsvSource::next(Record& cells) {
    cells.clear();
    unescaped_.clear();
    if (at_ >= text_.size())
        return false;
    if (delimiter_.isNull())
        skip_blanks();
    while (true) {
        cells.push_back(read_field());
        if (!at_row_end()) {
            ++at_;  // the delimiter
            if (!delimiter_.isNull())
                continue;
            skip_blanks();  // runs of white space are one delimiter, trailing ones none
            if (!at_row_end())
                continue;
        }
        break;
    }
    if (at_ < text_.size() && text_[at_] == u'\r')
        ++at_;
    if (at_ < text_.size() && text_[at_] == u'\n')
        ++at_;
    return true;
}

QStringView CsvSource::read_field() {
    // Blanks before an opening quote are allowed, as spreadsheets write "a, "b"".
    qsizetype quote = at_;
    while (quote < text_.size() && (text_[quote] == u' ' || text_[quote] == u'\t') && !is_delimiter(text_[quote]))
        ++quote;
    if (quote < text_.size() && text_[quote] == u'"')
        return read_quoted(quote);
    const qsizetype start = at_;
    while (!at_row_end() && !is_delimiter(text_[at_]))
        ++at_;
    return text_.sliced(start, at_ - start);
}

QStringView CsvSource::read_quoted(qsizetype open_quote) {
    const qsizetype start = open_quote + 1;
    qsizetype i = start;
    bool doubled = false;
    while (i < text_.size()) {
        if (text_[i] != u'"') {
            ++i;
        } else if (i + 1 < text_.size() && text_[i + 1] == u'"') {
            doubled = true;
            i += 2;
        } else {
            break;
        }
    }
    QStringView field = text_.sliced(start, i - start);
    at_ = std::min(i + 1, text_.size());
    // Anything between the closing quote and the delimiter is not part of a well-formed
    // field; it is passed over like the quotes themselves.
    while (!at_row_end() && !is_delimiter(text_[at_]))
        ++at_;
    if (!doubled)
        return field;
    unescaped_.push_back(field.toString().replace(QStringLiteral("\"\""), QStringLiteral("\"")));
    return unescaped_.back();
}

namespace {

// How well a delimiter splits the first rows: the names of a header it reveals, then the
// rows in which it sets an issue number apart, then the rows it splits at all.
std::tuple<int, int, int> delimiter_fit(const QString& text, QChar delimiter) {
    constexpr int rows_judged = 30;
    CsvSource source(text, delimiter);
    Record cells;
    int header_names = 0, issue_rows = 0, split_rows = 0;
    for (int row = 0; row < rows_judged && source.next(cells); ++row) {
        const int names = read_header(cells).names;
        header_names = std::max(header_names, names >= 2 ? names : 0);
        for (QStringView cell : cells) {
            const auto issue = read_issue(cell);
            if (issue && issue->text.size() >= 3) {
                ++issue_rows;
                break;
            }
        }
        split_rows += cells.size() > 1;
    }
    return {header_names, issue_rows, split_rows};
}

}  // namespace

QChar find_delimiter(const QString& text) {
    // On a tie the earlier one wins: a tab rarely stands inside a field, a comma often does.
    constexpr std::array<char16_t, 3> candidates{u'\t', u',', u';'};
    QChar best;
    std::tuple<int, int, int> best_fit{0, 0, 0};
    for (char16_t candidate : candidates) {
        const auto fit = delimiter_fit(text, QChar(candidate));
        if (std::get<2>(fit) > 0 && (best.isNull() || fit > best_fit)) {
            best = QChar(candidate);
            best_fit = fit;
        }
    }
    return best;
}

}  // namespace dc
