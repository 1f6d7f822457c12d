#include "validation/validation_run.h"

#include "validation/validation_engine.h"
#include "validation/validation_output.h"

namespace dc {

ValidationOutcome run_historical_validation(const DrawTable& table, LotteryKind data_type,
                                            std::int64_t validation_periods, bool validate_cold) {
    ValidationOutcome outcome;
    ValidationRun& run = outcome.run;
    run.data_type = data_type;
    run.validation_periods = validation_periods;
    run.validate_cold = validate_cold;
    run.results = perform_historical_validation(table, data_type, validation_periods, validate_cold);
    run.timestamp = current_timestamp_text();
    outcome.report_text = format_validation_output(run.results, data_type, validation_periods, validate_cold);
    return outcome;
}

}  // namespace dc
