#pragma once

#include "common/code_mode.h"
#include "draws/lottery_kind.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace dc {

// One digit at one position over one period.
struct DigitStat {
    QString code;            // the digit's decimal text, "0" to "9" for a valid draw
    std::int64_t count = 0;  // draws of the window with this digit at this position
    double frequency = 0.0;  // count / total_count * 100, never rounded when stored

    friend bool operator==(const DigitStat&, const DigitStat&) = default;
};

// One position over one period. The lists are empty when the window had no value here.
struct PositionStats {
    std::vector<DigitStat> hot_codes;   // one per code of the mode, padded with copies of the first
    std::vector<DigitStat> cold_codes;  // three entries from all ten digits
    std::vector<DigitStat> all_stats;   // the ten digits, most frequent first
    QString hot_str;                    // the hot codes written one after another
    std::int64_t total_count = 0;       // values counted at this position
};

// One period of a statistics run.
struct PeriodResult {
    std::int64_t period = 0;         // as asked: 30, 100, 300, 1000 or the custom number
    std::int64_t actual_period = 0;  // draws taken: the smaller of period and the table's rows
    LotteryKind kind = LotteryKind::D3;
    CodeMode code_mode = CodeMode::Three;
    // One entry per position of the kind, in position order (see digit_positions).
    std::vector<PositionStats> positions;
    QString combination;  // the hot strings joined by "/", such as 370/125/846

    // The statistics of one position, or nothing when the period has none there.
    const PositionStats* at_position(std::size_t position) const {
        return position < positions.size() ? &positions[position] : nullptr;
    }
};

// The period results of a run in insertion order: the ticked standard periods, then the
// custom one (which replaces an equal standard period in place).
class PeriodResults {
public:
    void insert_or_replace(PeriodResult result);
    bool empty() const { return results_.empty(); }
    std::size_t size() const { return results_.size(); }
    const std::vector<PeriodResult>& in_insertion_order() const { return results_; }
    // Reports, exports and charts show the periods smallest first.
    std::vector<const PeriodResult*> by_period() const;
    const PeriodResult& smallest() const { return *by_period().front(); }

private:
    std::vector<PeriodResult> results_;
};

// The outcome of one successful statistics run.
struct StatisticsRun {
    LotteryKind kind = LotteryKind::D3;
    PeriodResults period_results;  // never empty
    QString timestamp;             // local time, "%Y-%m-%d %H:%M:%S"

    // The mode the run was computed in: the first period's, in the order the periods were
    // asked for; every period of one run shares it.
    CodeMode code_mode() const;
};

}  // namespace dc
