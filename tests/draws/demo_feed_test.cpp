// The generated demo histories feed the demo server, the tests and the
// benchmarks, so they must be stable and shaped like real feeds.

#include "demo_feed.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Fields = std::vector<std::string_view>;

// Splits on single spaces only: an empty field would reveal a doubled
// separator, and any other whitespace stays inside a field and is caught there.
Fields split_fields(std::string_view line) {
    Fields fields;
    std::size_t start = 0;
    for (std::size_t space = line.find(' '); space != std::string_view::npos; space = line.find(' ', start)) {
        fields.push_back(line.substr(start, space - start));
        start = space + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

bool all_digits(std::string_view text) {
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

int to_int(std::string_view digits) {
    return std::stoi(std::string(digits));
}

struct KindCase {
    std::string_view kind;
    std::string_view path;
    std::size_t fields;
    std::size_t digit_fields;  // drawn digits (and the 3D trial draw) from the third field on
    std::size_t min_lines;
    std::size_t max_lines;
};

// Names the kind in failure messages instead of dumping the struct's bytes.
void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.kind;
}

const KindCase kind_cases[] = {
    {"3D", "/3d_asc.txt", 17, 6, 8000, 9000},
    {"P3", "/pl3_asc.txt", 12, 3, 7500, 8200},
    {"P5", "/pl5_asc.txt", 10, 5, 7500, 8200},
};

class DemoFeedTest : public testing::TestWithParam<KindCase> {};

TEST_P(DemoFeedTest, SameSeedSameTextOtherSeedOtherText) {
    const KindCase& c = GetParam();
    const std::string feed = demo::make_feed(c.kind);
    EXPECT_EQ(feed, demo::make_feed(c.kind, 2004));
    EXPECT_NE(feed, demo::make_feed(c.kind, 2005));
}

TEST_P(DemoFeedTest, LinesHaveTheKindsFieldsAndSingleDigits) {
    const KindCase& c = GetParam();
    const std::string feed = demo::make_feed(c.kind);
    ASSERT_FALSE(feed.empty());
    ASSERT_EQ(feed.back(), '\n') << "the last line must end like the others";
    const auto lines = split_lines(feed);
    EXPECT_GE(lines.size(), c.min_lines);
    EXPECT_LE(lines.size(), c.max_lines);
    for (std::string_view line : lines) {
        const Fields fields = split_fields(line);
        ASSERT_EQ(fields.size(), c.fields) << line;
        for (std::string_view field : fields)
            ASSERT_TRUE(!field.empty() && field.find_first_of("\t\r\v\f") == std::string_view::npos) << line;
        for (std::size_t i = 2; i < 2 + c.digit_fields; ++i)
            ASSERT_TRUE(fields[i].size() == 1 && all_digits(fields[i])) << "field " << i + 1 << " of " << line;
        for (std::size_t i = 2 + c.digit_fields; i < fields.size(); ++i)
            ASSERT_TRUE(all_digits(fields[i])) << "field " << i + 1 << " of " << line;
    }
}

// Issues count up from 001 within each year of the draw date, dates rise
// strictly, and the history ends on the last demo draw day.
TEST_P(DemoFeedTest, IssuesAscendAsYearAndSequence) {
    const KindCase& c = GetParam();
    const std::string feed = demo::make_feed(c.kind);
    const auto lines = split_lines(feed);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(split_fields(lines.front())[0], "2004001");

    std::string_view previous_date;
    int previous_year = 0;
    int previous_sequence = 0;
    for (std::string_view line : lines) {
        const Fields fields = split_fields(line);
        const std::string_view issue = fields[0];
        const std::string_view date = fields[1];
        ASSERT_TRUE(issue.size() == 7 && all_digits(issue)) << line;
        ASSERT_TRUE(date.size() == 10 && date[4] == '-' && date[7] == '-' && all_digits(date.substr(0, 4)) &&
                    all_digits(date.substr(5, 2)) && all_digits(date.substr(8, 2)))
            << line;
        ASSERT_EQ(issue.substr(0, 4), date.substr(0, 4)) << line;
        ASSERT_GT(date, previous_date) << line;

        const int year = to_int(issue.substr(0, 4));
        const int sequence = to_int(issue.substr(4));
        ASSERT_EQ(sequence, year == previous_year ? previous_sequence + 1 : 1) << line;
        previous_date = date;
        previous_year = year;
        previous_sequence = sequence;
    }
    EXPECT_EQ(previous_date, "2026-12-14");
}

TEST_P(DemoFeedTest, KnowsItsPath) {
    EXPECT_EQ(demo::feed_path(GetParam().kind), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DemoFeedTest, testing::ValuesIn(kind_cases),
                         [](const testing::TestParamInfo<KindCase>& info) {
                             return "Kind" + std::string(info.param.kind);
                         });

// In the real games P5's first three digits are that day's P3 draw.
TEST(DemoFeed, P5StartsWithTheP3Draw) {
    const auto p3 = demo::make_feed("P3", 7);
    const auto p5 = demo::make_feed("P5", 7);
    const auto p3_lines = split_lines(p3);
    const auto p5_lines = split_lines(p5);
    ASSERT_EQ(p3_lines.size(), p5_lines.size());
    for (std::size_t i = 0; i < p3_lines.size(); ++i) {
        const Fields a = split_fields(p3_lines[i]);
        const Fields b = split_fields(p5_lines[i]);
        ASSERT_EQ(Fields(a.begin(), a.begin() + 5), Fields(b.begin(), b.begin() + 5)) << p5_lines[i];
    }
}

TEST(DemoFeed, UnknownKindIsRefused) {
    EXPECT_THROW(demo::make_feed("3d"), std::invalid_argument);
    EXPECT_THROW(demo::feed_path("P4"), std::invalid_argument);
}

}  // namespace
