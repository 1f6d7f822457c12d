// The back-test's own ranking: ties to the most recently seen digit, never padded, cold
// digits only among those that occur.

#include <gtest/gtest.h>

#include "window_digits.h"

namespace dc {
namespace {

struct RankingCase {
    const char* name;
    QStringList values;  // newest first
    int n;
    QStringList hot;
    QStringList cold;
};

QStringList digits(const char* text) {
    QStringList out;
    for (char c : QByteArray(text))
        out.append(QString(QChar(c)));
    return out;
}

class WindowRanking : public testing::TestWithParam<RankingCase> {};

TEST_P(WindowRanking, SelectsAsWorkedOut) {
    const RankingCase& c = GetParam();
    EXPECT_EQ(test::window_hot_digits(c.values, c.n), c.hot);
    EXPECT_EQ(test::window_cold_digits(c.values, c.n), c.cold);
}

INSTANTIATE_TEST_SUITE_P(Examples, WindowRanking,
                         testing::Values(
                             // Counts 5, 3, 1 twice; 8, 0, 9, 2 once; 4, 6, 7 never.
                             RankingCase{"TenValuesThree", digits("5351381092"), 3, digits("531"), digits("809")},
                             RankingCase{"TenValuesFour", digits("5351381092"), 4, digits("5318"), digits("8092")},
                             RankingCase{"AllSevens", digits("7777777777"), 3, digits("7"), digits("7")},
                             RankingCase{"AllSevensFour", digits("7777777777"), 4, digits("7"), digits("7")},
                             // The tie between 4 and 1 goes to 4, seen more recently, not to the smaller digit;
                             // the cold ranking uses the same tie-break, not its reverse.
                             RankingCase{"RecentWinsTie", digits("41146"), 3, digits("416"), digits("641")},
                             RankingCase{"TwoDigitsThree", digits("2992"), 3, digits("29"), digits("29")},
                             RankingCase{"TwoDigitsFour", digits("2992"), 4, digits("29"), digits("29")},
                             RankingCase{"Empty", QStringList{}, 3, QStringList{}, QStringList{}},
                             // Values are compared as whole texts: "12" is one value, not digits 1 and 2.
                             RankingCase{"WideValues", QStringList{"12", "1", "12", "2"}, 3,
                                         QStringList{"12", "1", "2"}, QStringList{"1", "2", "12"}}),
                         [](const testing::TestParamInfo<RankingCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dc
