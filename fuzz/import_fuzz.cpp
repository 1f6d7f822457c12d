// Feeds arbitrary bytes to the draw file import of every lottery kind: as a file (a feed,
// a CSV text or, from the seeds, a workbook) and as the first sheet of a workbook made
// around them. Every table it gives must hold what the feed format can carry, and must
// come back the same when written in the feed format and imported again.

#include "common/compass_error.h"
#include "common/whole_number.h"
#include "draws/feed_parser.h"
#include "draws/import/draw_import.h"
#include "draws/issue_calendar.h"
#include "fuzz_check.h"
#include "support/zip_archive.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace dc::fuzz {
namespace {

// QChar::isSpace covers Unicode spaces as well as the ASCII ones, so a full-width space counts
// too. An empty text gives false, which is why check_row tests a digit for emptiness separately.
bool holds_space(QStringView text) {
    for (QChar c : text)
        if (c.isSpace())
            return true;
    return false;
}

// Holds the row's parsed values against its own text fields, so a row whose number and text
// disagree stops the run.
void check_row(const DrawRow& row, LotteryKind kind) {
    require(row.field_count() == field_count(kind), "a row has the kind's field count");
    std::int64_t issue = 0;
    // The parse must succeed before the comparison means anything: on failure the && stops there.
    require(parse_plain_integer(row.field(issue_column), issue) && issue == row.issue(),
            "the issue is the first field's number");
    // An empty date passes here; check_round_trip expects it back as "-".
    require(!holds_space(row.field(issue_column + 1)), "a date is one word");
    for (int p = 0; p < position_count(kind); ++p) {
        const QStringView field = row.field(first_digit_column + p);
        require(!field.isEmpty() && !holds_space(field), "a digit is one word, never empty");
        // The field is parsed again for the same position p, and both state and value must match
        // what the import stored in the row.
        const DigitCell expected = parse_feed_digit(field, p);
        require(row.digit(p).state == expected.state && row.digit(p).value == expected.value,
                "a digit reads as the feed parser reads its field");
    }
}

// The table that importing its feed text gives holds the same draws; a date the file
// lacked comes back as the feed's "-".
void check_round_trip(const DrawTable& table) {
    // This second import runs outside the try in check_import, so a CompassError thrown here
    // escapes and ends the run instead of counting as a refusal.
    const DrawTable again = import_draws(feed_text(table).toUtf8(), table.kind());
    // Equal counts come first because the loop uses one index for both tables.
    require(again.row_count() == table.row_count(), "the feed text has every draw");
    for (std::size_t i = 0; i < table.row_count(); ++i) {
        const DrawRow& a = again.row(i);
        const DrawRow& b = table.row(i);
        require(a.issue() == b.issue(), "the feed text keeps the order of the draws");
        const QStringView date = b.field(issue_column + 1);
        // An empty date must come back as "-", while a date that is already "-" or holds a word
        // must come back unchanged.
        require(a.field(issue_column + 1) == (date.isEmpty() ? QStringView(u"-") : date), "the feed text keeps dates");
        for (int p = 0; p < position_count(table.kind()); ++p) {
            require(a.field(first_digit_column + p) == b.field(first_digit_column + p), "the feed text keeps digits");
            require(a.digit(p).state == b.digit(p).state && a.digit(p).value == b.digit(p).value,
                    "the feed text keeps digit values");
        }
    }
}

void check_import(const QByteArray& bytes, LotteryKind kind) {
    std::optional<DrawTable> table;
    try {
        table.emplace(import_draws(bytes, kind));
    } catch (const CompassError& error) {
        require(!error.description().isEmpty(), "a refusal gives its reason");
        return;
    }
    require(table->kind() == kind && !table->empty(), "an import gives a table of the kind with a draw");
    for (std::size_t i = 0; i < table->row_count(); ++i) {
        check_row(table->row(i), kind);
        // By the draw an issue names; 26001 and 2026001 name one draw in two ways.
        require(i == 0 || issue_key(table->row(i - 1).issue()) > issue_key(table->row(i).issue()) ||
                    (issue_key(table->row(i - 1).issue()) == issue_key(table->row(i).issue()) &&
                     table->row(i - 1).issue() != table->row(i).issue()),
                "draws stand newest first, each issue once");
    }
    check_round_trip(*table);
}

// A workbook whose first sheet's <sheetData> is the input up to its first zero byte and
// whose shared strings are the rest, stored without compression.
QByteArray workbook_around(const QByteArray& bytes) {
    const qsizetype split = bytes.indexOf('\0');
    const QByteArray sheet_data = split < 0 ? bytes : bytes.first(split);
    const QByteArray strings = split < 0 ? QByteArray() : bytes.sliced(split + 1);
    const QByteArray main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const std::vector<std::pair<QString, QByteArray>> parts = {
        {"xl/workbook.xml",
         "<workbook xmlns=\"" + main +
             "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
             "<sheet name=\"a\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml",
         "<worksheet xmlns=\"" + main + "\"><sheetData>" + sheet_data + "</sheetData></worksheet>"},
        {"xl/sharedStrings.xml", "<sst xmlns=\"" + main + "\">" + strings + "</sst>"},
        {"xl/styles.xml", "<styleSheet xmlns=\"" + main +
                              "\"><numFmts><numFmt numFmtId=\"170\" formatCode=\"yyyy/m/d\"/></numFmts>"
                              "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"170\"/></cellXfs>"
                              "</styleSheet>"},
    };
    return test::zip_of(parts, test::ZipMethod::store);
}

}  // namespace
}  // namespace dc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The workbook does not depend on the kind, so one is built per input and shared by the loop.
    const QByteArray workbook = dc::fuzz::workbook_around(bytes);
    for (dc::LotteryKind kind : dc::all_lottery_kinds) {
        dc::fuzz::check_import(bytes, kind);
        dc::fuzz::check_import(workbook, kind);
    }
    return 0;
}
