#pragma once

// The back-test written the plain way: every window gathered afresh as digit texts and
// ranked with window_hot_digits / window_cold_digits, step by step as the method reads.
// Slow, and meant to be obviously right; the engine must agree with it exactly.

#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <variant>
#include <vector>

#include "draws/draw_table.h"

namespace dc::test {

struct PlainMode {
    std::vector<QStringList> hot_codes;  // by position; empty = no selection
    bool hit = false;
    std::optional<std::vector<QStringList>> cold_codes;
    std::optional<bool> cold_hit;
    bool operator==(const PlainMode&) const = default;
};

struct PlainDraw {
    std::int64_t issue = 0;
    QStringList codes;
    // [analysis period][code mode]; absent when the draw had fewer than 10 earlier draws.
    std::optional<std::array<std::array<PlainMode, 2>, 3>> validations;
    bool operator==(const PlainDraw&) const = default;
};

// [code mode][analysis period] = {total, hit}
using PlainCounts = std::array<std::array<std::array<std::int64_t, 2>, 3>, 2>;

struct PlainReport {
    std::vector<PlainDraw> results;
    PlainCounts statistics{};
    std::optional<PlainCounts> cold_statistics;
    bool operator==(const PlainReport&) const = default;
};

// Where the plain back-test stopped: the draw (issue) and position of the unusable digit.
struct PlainFailure {
    std::int64_t issue = 0;
    int position = 0;
};

std::variant<PlainReport, PlainFailure> plain_validation(const DrawTable& table, LotteryKind kind,
                                                         std::int64_t validation_periods, bool validate_cold);

void PrintTo(const PlainDraw& draw, std::ostream* out);

}  // namespace dc::test

namespace dc {
struct ValidationReport;
namespace test {
// The engine's report in the plain shape, read through mode_validation.
PlainReport to_plain(const ValidationReport& report);
}  // namespace test
}  // namespace dc
