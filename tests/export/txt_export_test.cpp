/*
 * Checks that the text export writes the given text plus one line break, whatever the text ends
 * with, and that an unwritable path throws CompassError. The parameterised test exports each case
 * into a fresh directory and compares raw bytes, so encoding and line ends count as well.
 */
#include "export/txt_export.h"
#include "common/compass_error.h"
#include "export/export_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dc {
namespace {

struct TxtCase {
    // Becomes the suffix of the test's name, so it must be unique and made of characters
    // googletest accepts there.
    const char* name;
    QString result_text;
    QByteArray file;  // with "\n" for the platform's line end
};

class ExportToTxt : public ::testing::TestWithParam<TxtCase> {};

TEST_P(ExportToTxt, WritesTheAreaTextAndTheAreasOwnClosingLineBreak) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("结果.txt"));
    export_to_txt(path, GetParam().result_text);
    EXPECT_EQ(test::file_bytes(path), test::with_platform_line_ends(GetParam().file));
}

INSTANTIATE_TEST_SUITE_P(Texts, ExportToTxt,
                         ::testing::Values(
                             // A report ends with a line break, so its file ends with two.
                             TxtCase{"Report", QStringLiteral("【3D数据统计结果】\n复试组合：370/125/846\n"),
                                     "【3D数据统计结果】\n复试组合：370/125/846\n\n"},
                             TxtCase{"EmptyArea", QString(), "\n"},
                             TxtCase{"TypedTextWithoutClosingBreak", QStringLiteral("手写 note"), "手写 note\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The parent of the target is a regular file, so opening must fail. Only a non-empty description
// is required, because its wording depends on the system.
TEST(ExportToTxtFailure, UnwritablePathThrowsWithTheSystemsDescription) {
    QTemporaryDir dir;
    test::make_regular_file(dir.filePath(QStringLiteral("file")));
    try {
        export_to_txt(dir.filePath(QStringLiteral("file/结果.txt")), QStringLiteral("x"));
        FAIL() << "no failure reported";
    } catch (const CompassError& error) {
        EXPECT_FALSE(error.description().isEmpty());
    }
}

}  // namespace
}  // namespace dc
