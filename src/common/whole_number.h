#pragma once

#include <QStringView>
#include <cstdint>

namespace dc {

// The outcome of reading a user-typed whole number (a period or a draw count).
struct WholeNumber {
    enum class Status { Valid, NotWhole, OutOfRange };
    Status status = Status::NotWhole;
    // The value when Valid; when OutOfRange, the nearest 64-bit limit with the text's sign.
    std::int64_t value = 0;

    bool is_valid() const { return status == Status::Valid; }
};

// Reads text typed into an entry: white space around it (U+3000 included) is ignored,
// then an optional "+" or "-", then decimal digits of any script, with single
// underscores allowed between two digits. "30.0", "3e2", "1,000", "1__000" and "" are
// not whole numbers.
WholeNumber parse_whole_number(QStringView text);

// The digits of a feed's issue field: an optional sign and decimal digits, nothing else.
// Returns false when the text is not of that form or does not fit in 64 bits.
bool parse_plain_integer(QStringView text, std::int64_t& value);

}  // namespace dc
