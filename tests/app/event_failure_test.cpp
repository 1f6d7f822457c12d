#include "captured_stderr.h"
#include "common/compass_error.h"
#include "window_fixture.h"

#include <QPushButton>
#include <QTest>

namespace dc::test {
namespace {

// A command that fails in a way nobody caught: the line on standard error, and the window
// goes on working.
TEST_F(WindowTest, AFailureEscapingAnEventHandlerIsWrittenAndTheWindowGoesOn) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto* broken = new QPushButton(QStringLiteral("坏按钮"), window.get());
    QObject::connect(broken, &QPushButton::clicked, [] { throw CompassError(QStringLiteral("磁盘已满")); });
    broken->show();

    CapturedStandardError captured;
    QTest::mouseClick(broken, Qt::LeftButton);
    const QString written = captured.text();
    EXPECT_TRUE(written.contains(QStringLiteral("磁盘已满"))) << written.toStdString();

    // Still responding: a click on "历史记录" shows its box.
    control<QPushButton>("history_button")->click();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].text, QStringLiteral("暂无历史记录"));
}

}  // namespace
}  // namespace dc::test
