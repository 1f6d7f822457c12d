#pragma once

#include "draws/import/record_source.h"

#include <QChar>
#include <QString>
#include <deque>

namespace dc {

// The rows of a CSV text: fields split at `delimiter`, or at runs of spaces and tabs when
// the delimiter is null; RFC 4180 quotes ("a ""b""" is a "b"), a quoted field may hold the
// delimiter and line breaks; rows end at LF, CR LF or CR. The text must outlive the source.
class CsvSource : public RecordSource {
public:
    CsvSource(const QString& text, QChar delimiter) : text_(text), delimiter_(delimiter) {}

    bool next(Record& cells) override;
    void rewind() override { at_ = 0; }

private:
    bool is_delimiter(QChar c) const;
    bool at_row_end() const;
    QStringView read_field();
    QStringView read_quoted(qsizetype open_quote);
    void skip_blanks();

    QStringView text_;
    QChar delimiter_;
    qsizetype at_ = 0;
    std::deque<QString> unescaped_;  // the row's quoted fields that held doubled quotes
};

// The delimiter of a CSV text: comma, tab or semicolon, whichever splits the first rows
// into a header's names or into rows with an issue number; null (white space) when none
// splits a row at all.
QChar find_delimiter(const QString& text);

}  // namespace dc
