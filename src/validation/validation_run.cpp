/*
 * Runs the back-test, bundles its results with the settings and finish time, then renders the
 * report text from that stored run. An exception from the engine passes through, so no partial run
 * is returned.
 */
#include "validation/validation_run.h"

#include "validation/validation_engine.h"
#include "validation/validation_output.h"

namespace dc {

ValidationRun run_validation_engine(const DrawTable& table, LotteryKind kind, std::int64_t validation_periods,
                                    bool validate_cold, const Clock& clock) {
    ValidationRun run;
    run.kind = kind;
    run.validation_periods = validation_periods;
    run.validate_cold = validate_cold;
    run.results = perform_historical_validation(table, kind, validation_periods, validate_cold);
    // Read after the engine returns, so a long back-test is stamped with its end.
    run.timestamp = local_timestamp(clock);
    return run;
}

ValidationOutcome run_historical_validation(const DrawTable& table, LotteryKind kind, std::int64_t validation_periods,
                                            bool validate_cold, const Clock& clock) {
    ValidationOutcome outcome;
    outcome.run = run_validation_engine(table, kind, validation_periods, validate_cold, clock);
    // Bound by reference, so formatting reads the stored results without copying them.
    const ValidationRun& run = outcome.run;
    // The report's head shows the time the run is stamped with.
    outcome.report_text = format_validation_output(run.results, kind, validation_periods, validate_cold, run.timestamp);
    return outcome;
}

}  // namespace dc
