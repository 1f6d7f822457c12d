// The one trim of entries and feed lines: every kind of white space at either end goes,
// nothing inside does.

#include "common/trim_space.h"

#include "support/qt_printers.h"

#include <QString>
#include <gtest/gtest.h>

namespace dc {
namespace {

TEST(TrimSpace, TakesEveryWhiteSpaceAtEitherEndAndNothingInside) {
    struct Case {
        const char16_t* text;
        const char16_t* trimmed;
    };
    for (const Case& c : {Case{u"", u""}, Case{u" \t\r\n", u""}, Case{u"30", u"30"}, Case{u"  30\n", u"30"},
                          Case{u"\u3000３０\u00A0", u"３０"}, Case{u"\u2003 1 2 \u2003", u"1 2"},
                          Case{u"2024001 2024-01-01 1 2 3\r", u"2024001 2024-01-01 1 2 3"}}) {
        EXPECT_EQ(trim_space(QStringView(c.text)).toString(), QString::fromUtf16(c.trimmed));
    }
}

}  // namespace
}  // namespace dc
