#include "validation/validation_request.h"

#include "common/whole_number.h"

namespace dc {

ValidationRequestCheck check_validation_request(LotteryKind kind, std::size_t row_count, QStringView entry_text) {
    ValidationRequestCheck check;
    if (row_count == 0) {
        check.error = QStringLiteral("请先更新%1数据！").arg(kind_text(kind));
        return check;
    }
    // A number too large for 64 bits is still a whole number; it comes back saturated and
    // is capped (or refused, when negative) like any other.
    const WholeNumber number = parse_whole_number(entry_text);
    if (number.status == WholeNumber::Status::NotWhole) {
        check.error = QStringLiteral("请输入有效的验证期数！");
        return check;
    }
    if (number.value <= 0) {
        check.error = QStringLiteral("验证期数必须大于0！");
        return check;
    }
    check.validation_periods = number.value;
    const auto rows = static_cast<std::int64_t>(row_count);
    if (number.value > rows) {
        check.validation_periods = rows;
        check.warning = QStringLiteral("数据只有%1期，将验证全部%1期").arg(rows);
    }
    return check;
}

}  // namespace dc
