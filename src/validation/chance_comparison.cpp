/*
 * Measures how a back-test's hits compare with what chance would give. compare_with_chance builds
 * one row per window and selection, with its hits, expected hits and p-value, plus one series of
 * moving rates per window. Both rest on chance_of_selection, the probability that a random draw
 * falls within the selection. Once all the rows exist, their p-values are corrected together.
 */
#include "validation/chance_comparison.h"

#include "stats/chance/holm.h"
#include "stats/chance/poisson_binomial.h"
#include "validation/validation_constants.h"
#include "validation/validation_run.h"

#include <algorithm>

namespace dc {

namespace {

ChanceRow compare_row(const std::vector<DrawValidation>& results, int window_index, ComparedSelection selection,
                      int positions) {
    ChanceRow row{analysis_periods[window_index], selection.kind, selection.mode};
    std::vector<double> chances;
    // Newest draw first, as the run lists them: E adds up in this order.
    for (const DrawValidation& draw : results) {
        // A draw without validations adds neither a chance nor a hit, so counted, expected_hits
        // and hits cover the same draws.
        if (draw.validations.empty())
            continue;
        const double e = chance_of_selection(draw.validations, selection.kind, window_index, selection.mode, positions);
        chances.push_back(e);
        row.expected_hits += e;
        if (draw.validations.hit(selection.kind, window_index, selection.mode))
            ++row.hits;
    }
    row.counted = static_cast<std::int64_t>(chances.size());
    // Each draw keeps its own chance because a short selection covers less. The hits are thus
    // tested against a Poisson binomial distribution, not a binomial with a single rate.
    row.p_value = poisson_binomial_two_sided_p(chances, row.hits);
    return row;
}

std::vector<MovingRatePoint> moving_rates(const std::vector<DrawValidation>& results, int window_index, int positions) {
    struct Counted {
        std::int64_t issue;
        bool hit;
        double chance;
    };
    // Uncounted draws are dropped before the window slides, so a span is that many counted draws,
    // not consecutive issues.
    std::vector<Counted> oldest_first;
    // Reverse iterators rather than std::views::reverse, which clang-tidy's clang cannot
    // read in this standard library.
    std::for_each(results.rbegin(), results.rend(), [&](const auto& draw) {
        if (draw.validations.empty())
            return;
        oldest_first.push_back(
            {draw.issue, draw.validations.hit(SelectionKind::Hot, window_index, CodeMode::Three),
             chance_of_selection(draw.validations, SelectionKind::Hot, window_index, CodeMode::Three, positions)});
    });
    // With fewer counted draws than the moving window, the window is all of them.
    const std::size_t span = std::min<std::size_t>(moving_window, oldest_first.size());
    std::vector<MovingRatePoint> points;
    if (span == 0)
        return points;
    std::int64_t hits = 0;
    double chance = 0.0;
    for (std::size_t i = 0; i < oldest_first.size(); ++i) {
        hits += oldest_first[i].hit ? 1 : 0;
        chance += oldest_first[i].chance;
        // Once the window is full, the draw that has just left it is taken off again, so the sums
        // need no recount. With a span of 3, i = 3 removes draw 0 and leaves draws 1 to 3.
        if (i >= span) {
            hits -= oldest_first[i - span].hit ? 1 : 0;
            chance -= oldest_first[i - span].chance;
        }
        // The first point waits for a full window and carries the issue of its newest draw. Five
        // counted draws and a span of 3 give points at i = 2, 3 and 4.
        if (i + 1 >= span)
            points.push_back({oldest_first[i].issue, static_cast<double>(hits) / static_cast<double>(span) * 100.0,
                              chance / static_cast<double>(span) * 100.0});
    }
    return points;
}

// Holm's correction depends on how many p-values are judged together, so this needs the complete
// set of rows. Adding the cold selections can raise the adjusted value of a hot row.
void correct_for_the_rows(std::vector<ChanceRow>& rows) {
    std::vector<double> raw;
    raw.reserve(rows.size());
    for (const ChanceRow& row : rows)
        raw.push_back(row.p_value);
    const std::vector<double> adjusted = holm_adjusted(raw);
    for (std::size_t r = 0; r < rows.size(); ++r)
        rows[r].holm_p = adjusted[r];
}

}  // namespace

// The order here fixes the order of rows within each window, for the comparison and for the money
// alike.
std::vector<ComparedSelection> compared_selections(bool with_cold) {
    std::vector<ComparedSelection> selections{{SelectionKind::Hot, CodeMode::Three},
                                              {SelectionKind::Hot, CodeMode::Four}};
    if (with_cold) {
        selections.push_back({SelectionKind::Cold, CodeMode::Three});
        selections.push_back({SelectionKind::Cold, CodeMode::Four});
    }
    return selections;
}

double ChanceRow::hit_rate() const {
    // Without counted draws the rate is 0 rather than a division by zero.
    return counted == 0 ? 0.0 : static_cast<double>(hits) / static_cast<double>(counted) * 100.0;
}

double ChanceRow::expected_rate() const {
    return counted == 0 ? 0.0 : expected_hits / static_cast<double>(counted) * 100.0;
}

double chance_of_selection(const DrawValidations& validations, SelectionKind selection, int window_index, CodeMode mode,
                           int positions) {
    double chance = 1.0;
    for (int p = 0; p < positions; ++p) {
        const DigitSelection chosen = validations.selection(selection, window_index, mode, p);
        int digits = 0;
        for (int i = 0; i < chosen.size; ++i)
            digits +=
                chosen.digits[static_cast<std::size_t>(i)] >= 0 && chosen.digits[static_cast<std::size_t>(i)] <= 9;
        // Three digits at each of three positions give 0.3 × 0.3 × 0.3 = 0.027. Values outside 0-9
        // are not counted, and a position left with none makes the whole chance 0.
        chance *= digits / 10.0;
    }
    return chance;
}

ChanceComparison compare_with_chance(const ValidationRun& run) {
    ChanceComparison comparison{run.kind, run.validation_periods, 0, {}, {}};
    const std::vector<DrawValidation>& results = run.results.results;
    const int positions = position_count(run.kind);
    comparison.counted = std::count_if(results.begin(), results.end(),
                                       [](const DrawValidation& draw) { return !draw.validations.empty(); });
    for (int w = 0; w < analysis_period_count; ++w) {
        for (const ComparedSelection& selection : compared_selections(run.validate_cold))
            comparison.rows.push_back(compare_row(results, w, selection, positions));
        // One series per window, for the hot three-digit selection only, whether or not cold ones
        // are compared.
        comparison.moving_rates.push_back(moving_rates(results, w, positions));
    }
    correct_for_the_rows(comparison.rows);
    return comparison;
}

}  // namespace dc
