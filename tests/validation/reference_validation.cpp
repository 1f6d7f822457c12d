/*
 * Recounts a back-test directly from the draw table and converts the engine's report to the same
 * shape, so the two can be compared with ==. plain_validation walks draws from the newest, and for
 * each one examine gathers every window anew, ranks its digits, and adds to the totals in the
 * shared report. An unusable digit anywhere in that walk is thrown as Unusable and turned into a
 * PlainFailure at the top. to_plain takes the other route, reading the engine's results through
 * mode_validation.
 */
#include "reference_validation.h"

#include "mode_validation.h"
#include "validation/validation_report.h"
#include "window_digits.h"

namespace dc::test {
namespace {

// Thrown from whole_text, through gather and examine, so that none of them needs a failure return;
// plain_validation catches it.
struct Unusable {
    std::int64_t issue;
    int position;
};

// Digits become text here because the rankings and the later contains checks work on whole
// strings.
QString whole_text(const DrawRow& row, int position) {
    const DigitCell& cell = row.digit(position);
    if (!cell.has_value())
        throw Unusable{row.issue(), position};
    return QString::number(cell.value);
}

// One window's values of one position, newest first: missing ones skipped, any other
// unusable one fails.
QStringList gather(const DrawTable& table, std::size_t first, std::size_t last, int position) {
    QStringList values;
    for (std::size_t r = first; r <= last; ++r) {
        const DigitCell& cell = table.row(r).digit(position);
        if (cell.state == DigitCell::State::Missing)
            continue;
        // Missing cells were skipped above, so a throw here means a cell that is neither missing
        // nor holds a value; it stops the whole back-test, not just this window.
        values.append(whole_text(table.row(r), position));
    }
    return values;
}

// Needs at least one row older than i, and report.cold_statistics already set when cold is true.
// It changes only the report's counts; the caller stores the returned draw.
PlainDraw examine(const DrawTable& table, std::size_t i, int positions, bool cold, PlainReport& report) {
    const std::size_t rows = table.row_count();
    PlainDraw draw;
    draw.issue = table.row(i).issue();
    for (int p = 0; p < positions; ++p)
        draw.codes.append(whole_text(table.row(i), p));
    const int periods[3] = {30, 100, 300};
    const int modes[2] = {3, 4};
    for (int w = 0; w < 3; ++w) {
        // Rows run from newest to oldest, so the window is i + 1 to last, cut short at the table's
        // end. With 12 rows, draw 0 gets 11 earlier draws for all three periods, draw 1 gets 10
        // and draw 2 gets 9, which is too few.
        const std::size_t last = std::min(i + periods[w], rows - 1);
        if (last - i < 10)
            continue;
        // Every period is longer than 10, so the check above passes for all three windows or for
        // none; validations is either absent or completely filled.
        if (!draw.validations)
            draw.validations.emplace();
        for (int m = 0; m < 2; ++m) {
            PlainMode& mode = (*draw.validations)[w][m];
            // Starts true and is and-ed over the positions, so one position that lacks the drawn
            // digit makes the draw a miss. An empty selection contains nothing and therefore
            // misses too.
            mode.hit = true;
            if (cold) {
                mode.cold_codes.emplace();
                mode.cold_hit = true;
            }
            for (int p = 0; p < positions; ++p) {
                const QStringList values = gather(table, i + 1, last, p);
                const QStringList hot = values.isEmpty() ? QStringList() : window_hot_digits(values, modes[m]);
                mode.hot_codes.push_back(hot);
                mode.hit = mode.hit && hot.contains(draw.codes[p]);
                if (cold) {
                    const QStringList selected =
                        values.isEmpty() ? QStringList() : window_cold_digits(values, modes[m]);
                    mode.cold_codes->push_back(selected);
                    mode.cold_hit = *mode.cold_hit && selected.contains(draw.codes[p]);
                }
            }
            // Counts are indexed mode first, validations period first. The total grows even when a
            // position had no selection.
            report.statistics[m][w][0] += 1;
            report.statistics[m][w][1] += mode.hit ? 1 : 0;
            if (cold) {
                (*report.cold_statistics)[m][w][0] += 1;
                (*report.cold_statistics)[m][w][1] += *mode.cold_hit ? 1 : 0;
            }
        }
    }
    return draw;
}

}  // namespace

std::variant<PlainReport, PlainFailure> plain_validation(const DrawTable& table, LotteryKind kind,
                                                         std::int64_t validation_periods, bool validate_cold) {
    const int positions = position_count(kind);
    const std::size_t rows = table.row_count();
    // A negative request examines nothing, and one beyond the table examines every row: 300
    // periods over 12 rows gives 12.
    const std::size_t examined = std::min<std::size_t>(std::max<std::int64_t>(validation_periods, 0), rows);
    PlainReport report;
    if (validate_cold)
        report.cold_statistics.emplace();
    try {
        for (std::size_t i = 0; i < examined; ++i) {
            // The draw's own digits are read first, also for the oldest draw.
            for (int p = 0; p < positions; ++p)
                whole_text(table.row(i), p);
            // The oldest draw has no earlier ones and yields no result, so examining all 40 rows
            // of a table gives 39 results.
            if (i == rows - 1)
                continue;
            report.results.push_back(examine(table, i, positions, validate_cold, report));
        }
    } catch (const Unusable& unusable) {
        // Counts gathered so far are dropped. The digit reported is the first one met, which may
        // lie in an older row of a window and not in the draw being examined.
        return PlainFailure{unusable.issue, unusable.position};
    }
    return report;
}

PlainReport to_plain(const ValidationReport& report) {
    auto texts = [](const std::vector<DigitSelection>& selections) {
        std::vector<QStringList> out;
        out.reserve(selections.size());
        for (const DigitSelection& s : selections)
            out.push_back(selection_texts(s));
        return out;
    };
    // Index m must mean the same mode here as in examine, where 0 is three codes and 1 is four;
    // the inner pair is total, then hit.
    auto counts = [](const HitStatistics& statistics) {
        PlainCounts out{};
        for (int m = 0; m < 2; ++m)
            for (int w = 0; w < 3; ++w)
                out[m][w] = {statistics.at(all_code_modes[m], w).total, statistics.at(all_code_modes[m], w).hit};
        return out;
    };
    PlainReport plain;
    for (const DrawValidation& draw : report.results) {
        PlainDraw d;
        d.issue = draw.issue;
        for (int p = 0; p < draw.codes.size(); ++p)
            d.codes.append(QString::number(draw.codes.value(p)));
        // A draw without validations keeps the optional unset, matching what examine leaves for
        // fewer than 10 earlier draws.
        if (!draw.validations.empty()) {
            d.validations.emplace();
            for (int w = 0; w < 3; ++w)
                for (int m = 0; m < 2; ++m) {
                    const ModeValidation mode = mode_validation(draw.validations, w, all_code_modes[m]);
                    PlainMode& out = (*d.validations)[w][m];
                    out.hot_codes = texts(mode.hot_codes);
                    out.hit = mode.hit;
                    if (mode.cold_codes)
                        out.cold_codes = texts(*mode.cold_codes);
                    out.cold_hit = mode.cold_hit;
                }
        }
        plain.results.push_back(d);
    }
    plain.statistics = counts(report.statistics);
    if (report.cold_statistics)
        plain.cold_statistics = counts(*report.cold_statistics);
    return plain;
}

// GoogleTest finds this overload by argument-dependent lookup and uses it to show draws in failed
// comparisons.
void PrintTo(const PlainDraw& draw, std::ostream* out) {
    *out << "draw " << draw.issue << " codes " << draw.codes.join(u',').toStdString();
    if (!draw.validations)
        return;
    for (int w = 0; w < 3; ++w)
        for (int m = 0; m < 2; ++m) {
            const PlainMode& mode = (*draw.validations)[w][m];
            *out << "\n  [" << w << "][" << m << "] hot";
            for (const QStringList& s : mode.hot_codes)
                *out << " " << s.join(QString()).toStdString();
            *out << (mode.hit ? " hit" : " miss");
            // cold_hit is dereferenced below on the strength of cold_codes alone, so whoever fills
            // a PlainMode must set both or neither.
            if (mode.cold_codes) {
                *out << " cold";
                for (const QStringList& s : *mode.cold_codes)
                    *out << " " << s.join(QString()).toStdString();
                *out << (*mode.cold_hit ? " hit" : " miss");
            }
        }
}

}  // namespace dc::test
