#include "app/views/report_inserter.h"
#include "event_loop_steps.h"
#include "support/qt_printers.h"
#include "window_fixture.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <memory>

namespace dc::test {
namespace {

// Slices of one short piece each, so even a small text needs many steps.
const InsertionLimits one_piece_per_step{std::chrono::milliseconds(0), 8};

class ReportInserterTest : public ::testing::Test {
protected:
    std::unique_ptr<QPlainTextEdit> area = std::make_unique<QPlainTextEdit>();
    ReportInserter inserter{area.get(), nullptr, one_piece_per_step};
    int finished_count = 0;

    void start(
        const QString& text, ReportInserter::StillWanted still_wanted = [] { return true; }) {
        inserter.start(text, std::move(still_wanted), [this] { ++finished_count; });
    }
    bool done() const { return !inserter.busy(); }
};

QString numbered_lines(int count) {
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QStringLiteral("第%1行：验证结果 ✓ 命中\n").arg(i);
    }
    return text;
}

TEST_F(ReportInserterTest, EveryTextArrivesWholeAfterManySteps) {
    const QString long_line = QString(50, u'长') + u'\n';
    const QString cases[] = {numbered_lines(200), QStringLiteral("无换行结尾"), QString(), QStringLiteral("\n\n\n"),
                             long_line + QStringLiteral("短\n") + long_line};
    for (const QString& text : cases) {
        SCOPED_TRACE(text.left(20).toStdString());
        area->setPlainText(QStringLiteral("旧内容"));
        finished_count = 0;
        start(text);
        EXPECT_TRUE(inserter.busy());
        EXPECT_EQ(area->toPlainText(), QString()) << "emptied at once, filled by queued steps";
        ASSERT_TRUE(step_until([&] { return done(); }));
        EXPECT_EQ(area->toPlainText(), text);
        EXPECT_EQ(finished_count, 1);
    }
}

TEST_F(ReportInserterTest, InsertsWholeLinesPerStepAndLeavesTheCursorAtTheTop) {
    start(numbered_lines(100));
    int steps = 0;
    while (!done() && steps < 1000) {
        QCoreApplication::processEvents();
        ++steps;
        EXPECT_TRUE(area->toPlainText().isEmpty() || area->toPlainText().endsWith(u'\n'))
            << "a step ended inside a line";
        EXPECT_EQ(area->textCursor().position(), 0);
    }
    EXPECT_GT(steps, 10) << "one step took the whole text";
    EXPECT_EQ(area->toPlainText(), numbered_lines(100));
}

// With a real budget, pieces after the first are sized from the pace measured so far: a
// step fills its budget with a few pieces that shrink as it runs out, not with one line
// after another. The clock moves only while text goes in, 100 ns a character, so the
// pace, and with it the number of insertions, is the same on every machine: a budget of
// 1 ms holds 10,000 characters, so the text takes nine steps of about nine pieces each.
// However large they grow, the pieces still end at line ends and none runs past the text.
TEST(ReportInserterPace, PiecesSizedFromThePaceAreFewEndOnLineEndsAndMissNothing) {
    QPlainTextEdit area;
    qint64 now_ns = 0;
    int insertions = 0;
    QObject::connect(area.document(), &QTextDocument::contentsChange, [&](int, int, int added) {
        now_ns += 100 * static_cast<qint64>(added);
        insertions += added > 0 ? 1 : 0;
    });
    ReportInserter inserter{&area, nullptr, InsertionLimits{std::chrono::milliseconds(1), 8, [&] { return now_ns; }}};
    const int lines = 5000;
    const QString text = numbered_lines(lines) + QStringLiteral("末行无换行");
    bool finished = false;
    inserter.start(
        text, [] { return true; }, [&] { finished = true; });
    int steps = 0;
    while (inserter.busy() && steps < 100000) {
        QCoreApplication::processEvents();
        ++steps;
        const QString shown = area.toPlainText();
        if (inserter.busy()) {
            EXPECT_TRUE(shown.isEmpty() || shown.endsWith(u'\n')) << "a step ended inside a line";
        }
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(area.toPlainText(), text);
    EXPECT_EQ(area.textCursor().position(), 0);
    // Pieces of the first piece's size would take one insertion a line.
    EXPECT_LT(insertions, lines / 20) << "the pieces did not grow with the pace";
}

TEST_F(ReportInserterTest, TheReportLeavesNoUndoHistoryAndUndoWorksAfterwards) {
    area->setPlainText(QStringLiteral("旧内容"));
    area->textCursor().insertText(QStringLiteral("用户输入"));
    ASSERT_TRUE(area->document()->isUndoAvailable());
    start(numbered_lines(30));
    ASSERT_TRUE(step_until([&] { return done(); }));
    EXPECT_FALSE(area->document()->isUndoAvailable());
    EXPECT_TRUE(area->document()->isUndoRedoEnabled());
    area->textCursor().insertText(QStringLiteral("再输入"));
    EXPECT_TRUE(area->document()->isUndoAvailable());
}

TEST_F(ReportInserterTest, AReplacementOfTheAreaEndsTheInsertion) {
    bool replaced = false;
    start(numbered_lines(200), [&] { return !replaced; });
    ASSERT_TRUE(step_until([&] { return !area->toPlainText().isEmpty(); }));
    // What another report does: replace the whole text and say so.
    area->setPlainText(QStringLiteral("统计报告"));
    replaced = true;
    ASSERT_TRUE(step_until([&] { return done(); }));
    QTest::qWait(20);
    EXPECT_EQ(area->toPlainText(), QStringLiteral("统计报告"));
    EXPECT_EQ(finished_count, 1) << "the rest of the run's steps still happen";
    EXPECT_TRUE(area->document()->isUndoRedoEnabled());
}

TEST_F(ReportInserterTest, ANewerReportGivesUpTheUnfinishedOne) {
    start(numbered_lines(200));
    ASSERT_TRUE(step_until([&] { return !area->toPlainText().isEmpty(); }));
    int second_finished = 0;
    inserter.start(
        QStringLiteral("新报告\n"), [] { return true; }, [&] { ++second_finished; });
    EXPECT_EQ(finished_count, 1) << "the first one is finished off at once";
    ASSERT_TRUE(step_until([&] { return done(); }));
    QTest::qWait(20);
    EXPECT_EQ(area->toPlainText(), QStringLiteral("新报告\n"));
    EXPECT_EQ(second_finished, 1);
    EXPECT_EQ(finished_count, 1);
}

TEST_F(ReportInserterTest, TextTypedDuringTheInsertionStaysAndTheReportGoesOnAfterIt) {
    start(numbered_lines(50));
    ASSERT_TRUE(step_until([&] { return !area->toPlainText().isEmpty(); }));
    QTextCursor user = area->textCursor();
    user.insertText(QStringLiteral("注："));
    ASSERT_TRUE(step_until([&] { return done(); }));
    EXPECT_EQ(area->toPlainText(), QStringLiteral("注：") + numbered_lines(50));
}

TEST(ReportInserterLifetime, AnAreaDestroyedMidwayStopsTheInsertionQuietly) {
    auto owner = std::make_unique<QWidget>();
    auto* area = new QPlainTextEdit(owner.get());
    auto* inserter = new ReportInserter(area, owner.get(), one_piece_per_step);
    bool finished = false;
    inserter->start(
        numbered_lines(200), [] { return true; }, [&] { finished = true; });
    ASSERT_TRUE(step_until([&] { return !area->toPlainText().isEmpty(); }));
    owner.reset();  // the window closes: area and inserter go together
    QTest::qWait(50);
    EXPECT_FALSE(finished) << "nothing is left to finish once the window is gone";
}

}  // namespace
}  // namespace dc::test
