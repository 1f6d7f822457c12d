// Feeds arbitrary text to the whole-number entry rule and to the feed's issue reader,
// and checks both against a plain reference reading of the rules.

#include "common/whole_number.h"
#include "fuzz_check.h"

#include <QChar>
#include <QList>
#include <QString>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace dc::fuzz {
namespace {

using Status = WholeNumber::Status;

constexpr std::int64_t int64_max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t int64_min = std::numeric_limits<std::int64_t>::min();

// Sign and decimal digits (as ASCII) of a text, decided code point by code point.
struct Reading {
    bool whole = false;
    bool negative = false;
    std::string digits;
};

// Reads a sign and digits, with single underscores between two digits when allowed.
Reading read_digits(const QList<uint>& text, qsizetype begin, qsizetype end, bool underscores) {
    Reading reading;
    if (begin < end && (text[begin] == U'+' || text[begin] == U'-'))
        reading.negative = text[begin++] == U'-';
    bool after_digit = false, after_underscore = false;
    for (qsizetype i = begin; i < end; ++i) {
        const char32_t c = text[i];
        if (underscores && c == U'_' && after_digit) {
            after_digit = false;
            after_underscore = true;
        } else if (QChar::isDigit(c)) {
            reading.digits.push_back(static_cast<char>('0' + QChar::digitValue(c)));
            after_digit = true;
            after_underscore = false;
        } else {
            return reading;
        }
    }
    reading.whole = !reading.digits.empty() && !after_underscore;
    return reading;
}

// The status and value the rules give a reading, by comparing decimal texts.
WholeNumber evaluate(const Reading& reading) {
    if (!reading.whole)
        return {Status::NotWhole, 0};
    const std::string magnitude =
        reading.digits.substr(std::min(reading.digits.find_first_not_of('0'), reading.digits.size()));
    const std::string limit = reading.negative ? "9223372036854775808" : "9223372036854775807";
    if (magnitude.size() > limit.size() || (magnitude.size() == limit.size() && magnitude > limit))
        return {Status::OutOfRange, reading.negative ? int64_min : int64_max};
    const std::string signed_text = (reading.negative ? "-" : "") + (magnitude.empty() ? "0" : magnitude);
    return {Status::Valid, std::stoll(signed_text)};
}

WholeNumber reference_entry(QStringView text) {
    const QList<uint> points = text.toUcs4();
    qsizetype begin = 0, end = points.size();
    while (begin < end && QChar::isSpace(points[begin]))
        ++begin;
    while (end > begin && QChar::isSpace(points[end - 1]))
        --end;
    return evaluate(read_digits(points, begin, end, true));
}

// The feed's issue reader takes no white space and no underscore, and works on UTF-16
// units: a digit outside the BMP is no digit there.
WholeNumber reference_issue(QStringView text) {
    QList<uint> units;
    for (QChar c : text)
        units.append(c.unicode());
    return evaluate(read_digits(units, 0, units.size(), false));
}

void check_entry(QStringView text) {
    const WholeNumber got = parse_whole_number(text);
    const WholeNumber expected = reference_entry(text);
    require(got.status == expected.status, "the entry rule accepts what the reference accepts");
    require(got.status == Status::NotWhole || got.value == expected.value, "the entry value is the reference value");
    if (got.is_valid()) {
        const WholeNumber again = parse_whole_number(QString::number(got.value));
        require(again.is_valid() && again.value == got.value, "a valid value reads back from its decimal text");
    }
}

void check_issue(QStringView text) {
    std::int64_t value = 0;
    const bool got = parse_plain_integer(text, value);
    const WholeNumber expected = reference_issue(text);
    require(got == expected.is_valid(), "the issue reader accepts what the reference accepts");
    require(!got || value == expected.value, "the issue value is the reference value");
    if (got) {
        const WholeNumber entry = parse_whole_number(text);
        require(entry.is_valid() && entry.value == value, "an issue is also a valid entry of the same value");
    }
}

}  // namespace
}  // namespace dc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // As typed text (UTF-8), and as raw UTF-16 units, which reach lone surrogates too.
    const QString typed = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::u16string raw(size / 2, u'\0');
    std::memcpy(raw.data(), data, raw.size() * sizeof(char16_t));
    const QString units = QString::fromStdU16String(raw);
    for (const QString& text : {typed, units}) {
        dc::fuzz::check_entry(text);
        dc::fuzz::check_issue(text);
    }
    return 0;
}
