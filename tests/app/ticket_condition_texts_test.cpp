#include "app/tickets/ticket_condition_texts.h"
#include "stats/tickets/ticket_filter.h"

#include <gtest/gtest.h>

namespace dc::test {
namespace {

// A loaded filter's values go back into the entries as text; read again, the text must
// give the same values.
TEST(ValueSetTextTest, RunsBecomeRangesAndReadBackToTheSameValues) {
    const struct {
        Indicator indicator;
        QStringList values;
        const char* text;
    } cases[] = {
        {Indicator::Sum, {}, ""},
        {Indicator::Sum, {"10", "11", "12", "13", "20"}, "10-13,20"},
        {Indicator::Sum, {"0", "2", "4"}, "0,2,4"},
        {Indicator::Sum, {"26", "27"}, "26-27"},
        {Indicator::Span, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, "0-9"},
    };
    for (const auto& entry : cases) {
        const QString text = value_set_text(entry.values);
        EXPECT_EQ(text.toStdString(), entry.text);
        const ValueSetReading read = read_value_set(entry.indicator, 3, text);
        EXPECT_FALSE(read.error.has_value()) << entry.text;
        EXPECT_EQ(read.values, entry.values) << entry.text;
    }
}

}  // namespace
}  // namespace dc::test
