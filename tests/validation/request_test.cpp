// The checks of "开始历史验证" before any worker starts.

#include <gtest/gtest.h>

#include "validation/validation_request.h"

namespace dc {
namespace {

struct RequestCase {
    const char* name;
    LotteryKind kind;
    std::size_t rows;
    QString entry;
    QString error;    // empty when accepted
    QString warning;  // empty when not capped
    // Compared only for accepted requests; the rejected rows carry 0 as a filler that is not
    // checked.
    std::int64_t periods;
};

class ValidationRequest : public testing::TestWithParam<RequestCase> {};

TEST_P(ValidationRequest, DecidesAsTheControlsRequire) {
    const RequestCase& c = GetParam();
    const ValidationRequestCheck check = check_validation_request(c.kind, c.rows, c.entry);
    // An absent error reads as an empty string here, which is why the table can use "" for "no
    // error"; the warning is treated the same way.
    EXPECT_EQ(check.error.value_or(QString()), c.error);
    // Acceptance hangs on the error alone: a capped entry such as 300 on 120 rows has a warning
    // and is still accepted, with 120 periods.
    EXPECT_EQ(check.accepted(), c.error.isEmpty());
    EXPECT_EQ(check.warning.value_or(QString()), c.warning);
    if (check.accepted()) {
        EXPECT_EQ(check.validation_periods, c.periods);
    }
}

const QString invalid = QStringLiteral("请输入有效的验证期数！");
const QString not_positive = QStringLiteral("验证期数必须大于0！");

// The rows sit on the borders of each rule. 120 periods on 120 rows equals the table and gives no
// warning, while 300 on the same rows is cut to 120 and warns. The full-width entry mixes an
// ideographic space, full-width digits and an underscore and still reads as 100. The two huge
// entries do not fit 64 bits, so they must be judged by their sign: the positive one is capped to
// the 50 rows, the negative one is reported as not positive rather than as invalid.
INSTANTIATE_TEST_SUITE_P(
    Entries, ValidationRequest,
    testing::Values(RequestCase{"Plain", LotteryKind::D3, 1000, "300", "", "", 300},
                    RequestCase{"CappedToTable", LotteryKind::D3, 120, "300", "",
                                QStringLiteral("数据只有120期，将验证全部120期"), 120},
                    RequestCase{"EqualToTable", LotteryKind::P3, 120, "120", "", "", 120},
                    RequestCase{"FullWidthAndSpaces", LotteryKind::D3, 500, QStringLiteral("\u3000１_００ "), "", "",
                                100},
                    RequestCase{"HugeIsCapped", LotteryKind::P5, 50, "99999999999999999999999", "",
                                QStringLiteral("数据只有50期，将验证全部50期"), 50},
                    RequestCase{"Zero", LotteryKind::D3, 100, "0", not_positive, "", 0},
                    RequestCase{"Negative", LotteryKind::D3, 100, "-5", not_positive, "", 0},
                    RequestCase{"HugeNegative", LotteryKind::D3, 100, "-99999999999999999999999", not_positive, "", 0},
                    RequestCase{"Empty", LotteryKind::D3, 100, "", invalid, "", 0},
                    RequestCase{"Letters", LotteryKind::D3, 100, "abc", invalid, "", 0},
                    RequestCase{"Fraction", LotteryKind::D3, 100, "12.5", invalid, "", 0},
                    RequestCase{"WithUnit", LotteryKind::D3, 100, QStringLiteral("30期"), invalid, "", 0},
                    // Without data nothing else is looked at, not even a bad entry.
                    RequestCase{"NoTableP5", LotteryKind::P5, 0, "abc", QStringLiteral("请先更新P5数据！"), "", 0},
                    RequestCase{"NoTable3D", LotteryKind::D3, 0, "300", QStringLiteral("请先更新3D数据！"), "", 0}),
    [](const testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dc
