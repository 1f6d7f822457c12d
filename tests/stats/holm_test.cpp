#include "stats/chance/holm.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dc {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;

struct HolmCase {
    const char* name;
    std::vector<double> raw;
    std::vector<double> adjusted;
};

class HolmTest : public ::testing::TestWithParam<HolmCase> {};

TEST_P(HolmTest, AdjustsEachRowInTableOrder) {
    const std::vector<double> adjusted = holm_adjusted(GetParam().raw);
    ASSERT_EQ(adjusted.size(), GetParam().adjusted.size());
    for (std::size_t i = 0; i < adjusted.size(); ++i)
        EXPECT_NEAR(adjusted[i], GetParam().adjusted[i], 1e-12) << "row " << i;
}

// Worked by hand: sort ascending, multiply the i-th (from 1) by m - i + 1, carry the
// running maximum, cap at 1, then put each back in its row.
INSTANTIATE_TEST_SUITE_P(
    HandWorked, HolmTest,
    ::testing::Values(HolmCase{"empty", {}, {}}, HolmCase{"one row is its own value", {0.03}, {0.03}},
                      // 0.01·4 = 0.04, 0.02·3 = 0.06, 0.03·2 = 0.06, 0.04·1 = 0.04 → running max 0.06.
                      HolmCase{"running maximum", {0.04, 0.01, 0.03, 0.02}, {0.06, 0.04, 0.06, 0.06}},
                      // Ties keep table order: both 0.01 become 0.03 and 0.02 (then the max: 0.03, 0.03).
                      HolmCase{"ties", {0.2, 0.01, 0.01}, {0.2, 0.03, 0.03}},
                      // 0.3·3 = 0.9, 0.5·2 = 1.0, 0.9·1 = 0.9 → 1.0 caps the last two.
                      HolmCase{"capped at one", {0.9, 0.3, 0.5}, {1.0, 0.9, 1.0}},
                      // The 0.0335 of twelve rows is 0.402 once the eleven others are counted.
                      HolmCase{"one small of many",
                               {0.0335, 0.5, 0.6, 0.7, 0.8, 0.9, 0.91, 0.92, 0.93, 0.94, 0.95, 0.96},
                               {0.402, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

}  // namespace
}  // namespace dc
