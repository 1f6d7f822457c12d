#include "common/compass_error.h"
#include "window_fixture.h"

#include <QPushButton>
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>
#include <unistd.h>

namespace dc::test {
namespace {

// Standard error goes to a file while it lives.
class CapturedStandardError {
public:
    CapturedStandardError() {
        file.open();
        std::fflush(stderr);
        saved = dup(STDERR_FILENO);
        dup2(file.handle(), STDERR_FILENO);
    }
    ~CapturedStandardError() { restore(); }

    QString text() {
        restore();
        file.seek(0);
        return QString::fromUtf8(file.readAll());
    }

private:
    void restore() {
        if (saved >= 0) {
            std::fflush(stderr);
            dup2(saved, STDERR_FILENO);
            close(saved);
            saved = -1;
        }
    }

    QTemporaryFile file;
    int saved = -1;
};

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
