#include "validation/validation_engine.h"

#include <algorithm>
#include <atomic>
#include <future>

#include "validation/digit_alphabet.h"
#include "validation/unusable_digits.h"
#include "validation/window_counter.h"

namespace dc {
namespace {

constexpr std::uint32_t no_value = ~std::uint32_t{0};

// Digit ids of the rows that the counted draws and their windows read, row-major.
struct DigitGrid {
    int positions = 0;
    std::vector<std::uint32_t> ids;
    DigitAlphabet alphabet;

    std::uint32_t at(std::size_t row, int position) const { return ids[row * positions + position]; }
};

DigitGrid read_digits(const DrawTable& table, int positions, std::size_t end_row) {
    DigitGrid grid;
    grid.positions = positions;
    grid.ids.reserve(end_row * positions);
    for (std::size_t r = 0; r < end_row; ++r)
        for (int p = 0; p < positions; ++p) {
            const DigitCell& cell = table.row(r).digit(p);
            grid.ids.push_back(cell.has_value() ? grid.alphabet.id_of(cell.value) : no_value);
        }
    return grid;
}

DrawValidation listed_draw(const DrawRow& row, int positions) {
    DrawValidation draw;
    draw.issue = row.issue();
    draw.codes.count = positions;
    for (int p = 0; p < positions; ++p)
        draw.codes.values[p] = row.digit(p).value;
    return draw;
}

DigitSelection to_selection(const RankedIds& ranked, const DigitAlphabet& alphabet) {
    DigitSelection selection;
    selection.size = ranked.size;
    for (int i = 0; i < ranked.size; ++i)
        selection.digits[i] = alphabet.value(ranked.ids[i]);
    return selection;
}

// Whether every position so far held its drawn digit, per code mode.
struct Verdicts {
    std::array<bool, all_code_modes.size()> hit{true, true};

    void judge(const RankedIds& selected, std::uint32_t drawn) {
        for (CodeMode mode : all_code_modes) {
            bool& held = hit[code_mode_index(mode)];
            held = held && selected.among_first(code_count(mode), drawn);
        }
    }

    void record(SelectionKind kind, int window, DrawValidations& validations, HitStatistics& statistics) const {
        for (CodeMode mode : all_code_modes) {
            const bool held = hit[code_mode_index(mode)];
            validations.set_hit(kind, window, mode, held);
            HitCount& count = statistics.at(mode, window);
            ++count.total;
            count.hit += held ? 1 : 0;
        }
    }
};

// The hit counts of a stretch of counted draws.
struct Tally {
    HitStatistics hot;
    HitStatistics cold;
};

// Counts a stretch of the draws that have at least the minimum window behind them,
// sliding the windows from the oldest of them to the newest. Stretches are independent:
// each fills its own windows, writes only its own draws' validations and keeps its own
// tally, so two of them may run at once.
class CountedDraws {
public:
    CountedDraws(const DigitGrid& grid, std::size_t rows, bool cold)
        : grid_(grid), rows_(rows), cold_(cold), counters_(grid.positions, WindowCounter(grid.alphabet.size())) {}

    // Counts the draws [newest, end), newest < end. The tally is kept on the running
    // thread's own stack: two tallies side by side, written for every draw from two
    // threads, would share a cache line and slow both down.
    Tally run(std::size_t newest, std::size_t end, std::vector<DrawValidation>& results) {
        Tally tally;
        fill_windows_behind(end - 1);
        for (std::size_t i = end; i-- > newest;) {
            evaluate(i, results[i].validations, tally);
            if (i > newest)
                slide_to(i - 1);
        }
        return tally;
    }

private:
    void fill_windows_behind(std::size_t draw) {
        // Oldest first: a row beyond the 30-draw window enters only the larger windows.
        const std::size_t oldest = std::min(draw + analysis_periods.back(), rows_ - 1);
        for (std::size_t r = oldest; r > draw; --r) {
            int first_window = 0;
            while (r > draw + analysis_periods[first_window])
                ++first_window;
            enter_row(r, first_window);
        }
    }

    // From the windows behind draw+1 to those behind draw: draw+1 enters every window,
    // and each window's oldest row drops out.
    void slide_to(std::size_t draw) {
        enter_row(draw + 1, 0);
        for (int w = 0; w < analysis_period_count; ++w)
            if (const std::size_t leaving = draw + 1 + analysis_periods[w]; leaving < rows_)
                for (int p = 0; p < grid_.positions; ++p)
                    if (const std::uint32_t id = grid_.at(leaving, p); id != no_value)
                        counters_[p].leave(w, id);
    }

    void enter_row(std::size_t row, int first_window) {
        for (int p = 0; p < grid_.positions; ++p)
            if (const std::uint32_t id = grid_.at(row, p); id != no_value)
                counters_[p].enter(id, static_cast<std::uint32_t>(row), first_window);
    }

    void evaluate(std::size_t draw, DrawValidations& validations, Tally& tally) const {
        validations = DrawValidations(grid_.positions, cold_);
        for (int w = 0; w < analysis_period_count; ++w) {
            Verdicts hot, cold;
            for (int p = 0; p < grid_.positions; ++p) {
                const std::uint32_t drawn = grid_.at(draw, p);
                select(SelectionKind::Hot, w, p, counters_[p].hot(w), drawn, hot, validations);
                if (cold_)
                    select(SelectionKind::Cold, w, p, counters_[p].cold(w), drawn, cold, validations);
            }
            hot.record(SelectionKind::Hot, w, validations, tally.hot);
            if (cold_)
                cold.record(SelectionKind::Cold, w, validations, tally.cold);
        }
    }

    void select(SelectionKind kind, int window, int position, const RankedIds& selected, std::uint32_t drawn,
                Verdicts& verdicts, DrawValidations& validations) const {
        if (grid_.alphabet.ids_are_values())
            validations.set_small_selection(kind, window, position, selected.ids, selected.size);
        else
            validations.set_selection(kind, window, position, to_selection(selected, grid_.alphabet));
        verdicts.judge(selected, drawn);
    }

    const DigitGrid& grid_;
    std::size_t rows_;
    bool cold_;
    std::vector<WindowCounter> counters_;
};

// Below this many counted draws a second thread costs more than it saves.
constexpr std::size_t split_from = 256;
// A stretch starts by filling its windows from scratch (up to 300 rows), so it is long
// enough for that to stay small beside its own sliding.
constexpr std::size_t draws_per_stretch = 1024;

void add_counts(Tally& tally, const Tally& more) {
    tally.hot.add(more.hot);
    tally.cold.add(more.cold);
}

// Counts the draws [0, counted) in stretches that this thread and a second one take in
// turn, each the next one free: when the machine runs one thread late, the other takes
// more stretches instead of waiting for a fixed half. A stretch makes its windows on the
// thread that slides them: windows made together on one thread lay side by side, and two
// threads writing neighbouring memory ran at the pace of one. The counts are sums, so
// adding the stretches' tallies gives exactly the whole run's.
Tally count_in_stretches(const DigitGrid& grid, std::size_t rows, std::size_t counted, bool cold,
                         std::vector<DrawValidation>& results) {
    const std::size_t stretches = std::max<std::size_t>(2, (counted + draws_per_stretch - 1) / draws_per_stretch);
    std::atomic<std::size_t> next{0};
    auto take_stretches = [&] {
        Tally tally;
        for (std::size_t s = next++; s < stretches; s = next++)
            add_counts(
                tally,
                CountedDraws(grid, rows, cold).run(counted * s / stretches, counted * (s + 1) / stretches, results));
        return tally;
    };
    // Either policy: when no thread can be started, the helper runs here at get() and
    // finds every stretch taken.
    auto helper = std::async(std::launch::async | std::launch::deferred, take_stretches);
    Tally tally = take_stretches();
    add_counts(tally, helper.get());
    return tally;
}

// Counts the draws [0, counted) into `report`, a long run on two threads.
void count_draws(const DrawTable& table, int positions, std::size_t counted, bool cold, ValidationReport& report) {
    const std::size_t rows = table.row_count();
    const DigitGrid grid =
        read_digits(table, positions, std::min(rows, counted + static_cast<std::size_t>(analysis_periods.back())));
    const Tally tally = counted < split_from ? CountedDraws(grid, rows, cold).run(0, counted, report.results)
                                             : count_in_stretches(grid, rows, counted, cold, report.results);
    report.statistics = tally.hot;
    if (cold)
        report.cold_statistics = tally.cold;
}

}  // namespace

ValidationReport perform_historical_validation(const DrawTable& table, LotteryKind kind,
                                               std::int64_t validation_periods, bool validate_cold) {
    const int positions = position_count(kind);
    const std::size_t rows = table.row_count();
    const std::size_t examined =
        validation_periods <= 0 ? 0 : std::min<std::size_t>(static_cast<std::uint64_t>(validation_periods), rows);
    check_digits_usable(table, kind, examined);

    ValidationReport report;
    if (validate_cold)
        report.cold_statistics.emplace();
    // The oldest draw of the table has nothing before it and is not listed.
    const std::size_t listed = std::min(examined, rows == 0 ? 0 : rows - 1);
    report.results.reserve(listed);
    for (std::size_t i = 0; i < listed; ++i)
        report.results.push_back(listed_draw(table.row(i), positions));

    const std::size_t with_full_minimum = rows > static_cast<std::size_t>(minimum_window) ? rows - minimum_window : 0;
    const std::size_t counted = std::min(examined, with_full_minimum);
    if (counted > 0)
        count_draws(table, positions, counted, validate_cold, report);
    return report;
}

}  // namespace dc
