// Which settings files hold a value that QSettings would decode as a serialized Qt object
// rather than read as text.

#include "settings/serialized_values.h"

#include <gtest/gtest.h>

namespace dc {
namespace {

TEST(SerializedValues, AreFoundHoweverTheyAreSpelled) {
    const struct {
        const char* ini;
        bool serialized;
    } cases[] = {
        {"notice_line=仅供学习\ncontact_line=@微信：数位罗盘\n", false},
        {"contact_line=@@Variant(x)\n", false},  // how QSettings writes a text that starts with "@"
        {"notice_line=a@Variant(x)\n", false},
        {"notice_line=@Rect(1 2 3 4)\n", false},
        {"contact_line=@Variant(\\0\\0\\0\\x7f)\n", true},
        {"[General]\nfuture_key = @DateTime(\\0)\n", true},
        {"notice_line=a, @Variant(x)\n", true},
        {"notice_line=\"@Variant(x)\"\n", true},
        {"notice_line=\\x40Variant(x)\n", true},
        {"notice_line=\\100Variant(x)\n", true},
        {"notice_line=@\\x56\\x61riant(x)\n", true},
        {"notice_line=@Var\\qiant(x)\n", true},   // an unknown escape is left out
        {"notice_line=@Var\\\niant(x)\n", true},  // a continued line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        EXPECT_EQ(holds_serialized_values(QByteArray(c.ini)), c.serialized);
    }
}

}  // namespace
}  // namespace dc
