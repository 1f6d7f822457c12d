/*
 * Drives the main window's back-test ("历史验证") through its widgets and compares what the window
 * shows with what the run should have produced. The fixture swaps in a window that answers its
 * message boxes and file pickers from a recording fake, publishes pseudo-random draws, fills in
 * the request and clicks the button. An event filter records the visible state between the steps
 * posted by the worker, so tests can assert the order of changes and not just the end. Later tests
 * overlap a run with other actions or close the window under it, and the last group exports a
 * finished run to a workbook.
 */
#include "event_loop_steps.h"
#include "support/draw_fixture.h"
#include "support/qt_printers.h"
#include "support/text_line_ends.h"
#include "validation/validation_output.h"
#include "validation/validation_run.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <functional>
#include <ostream>
#include <random>

namespace dc::test {
namespace {

// What the window shows around the back-test, between two steps of the event loop.
struct Snapshot {
    QString status;
    QString colour;
    bool validation_enabled = false;
    bool export_enabled = false;
    // Keeps only whether the sentinel text is still in the area, not the text itself, so slices of
    // a growing report do not count as new states.
    bool result_untouched = false;

    bool operator==(const Snapshot&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it when a comparison of snapshots
// fails.
void PrintTo(const Snapshot& s, std::ostream* out) {
    *out << '{' << s.status.toStdString() << ", " << s.colour.toStdString() << ", validation_btn "
         << s.validation_enabled << ", export_validation_btn " << s.export_enabled << ", result untouched "
         << s.result_untouched << '}';
}

// Takes a snapshot before every closure posted to the application object: the steps a
// worker posts with run_on_ui_thread. The slices of the report go to their own object
// and are not counted.
class StepRecorder : public QObject {
public:
    // The filter sits on the application object, so a recorder must be created after the set-up
    // steps whose closures should not be recorded. Qt drops the filter when the recorder is
    // destroyed at the end of its scope.
    explicit StepRecorder(std::function<Snapshot()> take) : take_(std::move(take)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    std::vector<Snapshot> seen;  // consecutive equal snapshots kept once

    // A filter runs before the event is delivered, so each snapshot shows what the previous step
    // left behind. The state after the last step is therefore not recorded here; a test that needs
    // it appends its own snapshot.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::MetaCall) {
            Snapshot now = take_();
            // Steps that change nothing visible collapse into one entry, so tests assert the
            // sequence of distinct states and not the number of posted closures.
            if (seen.empty() || !(seen.back() == now)) {
                seen.push_back(std::move(now));
            }
        }
        // Returning false lets the event go on to its receiver; returning true would swallow the
        // worker's step and the run would not finish.
        return false;
    }

private:
    std::function<Snapshot()> take_;
};

// Also records what the save-file picker was asked.
class PickerDialogs : public FakeDialogs {
public:
    struct Picker {
        QString title;
        QString suggested_path;
        QString filter;
    };
    std::vector<Picker> pickers;

    QString choose_save_file(QWidget* parent, const QString& title, const QString& suggested_path,
                             const QString& filter) override {
        // The request is recorded first and the answer is left to the base class, so a cancelled
        // picker leaves its entry too.
        pickers.push_back({title, suggested_path, filter});
        return FakeDialogs::choose_save_file(parent, title, suggested_path, filter);
    }
};

// Draws newest first, one character per position, from a fixed pseudo-random sequence.
QStringList random_draws(LotteryKind kind, int rows, unsigned seed = 11) {
    // The standard fixes the output of mt19937 for a given seed, and the digits are taken with a
    // plain remainder instead of a library distribution, so the draws are the same on each
    // platform.
    std::mt19937 generator(seed);
    QStringList draws;
    for (int r = 0; r < rows; ++r) {
        QString draw;
        for (int p = 0; p < position_count(kind); ++p) {
            draw += QChar(u'0' + static_cast<char16_t>(generator() % 10));
        }
        draws.push_back(draw);
    }
    return draws;
}

// Placeholder texts set before a run. As long as they are still shown, the run has not touched the
// status or the result area.
const QString sentinel_status = QStringLiteral("测试开始");
const QString sentinel_result = QStringLiteral("上一次的报告");

class ValidationWindowTest : public WindowTest {
protected:
    void SetUp() override {
        // The base class makes a window first; it is replaced below, and the sentinels have to be
        // written into the replacement.
        WindowTest::SetUp();
        // The same window, answering its boxes and pickers with `boxes`.
        window = std::make_unique<MainWindow>(test_settings(), data_dir.path(), boxes);
        window->session().set_status(sentinel_status, StatusColour::Gray);
        result_area()->setPlainText(sentinel_result);
    }
    void TearDown() override {
        // Indicator workers are waited for while the window still exists. The window is then
        // destroyed here and not left to the base class, because the member boxes goes before the
        // base's members do.
        wait_for_indicator_workers();
        window.reset();
    }

    void publish(LotteryKind kind, const QStringList& draws) {
        // The fixture keeps a reference of its own so that tests can read rows of the table; a
        // test that waits for the table to be released has to give this one up first.
        published = std::make_shared<const DrawTable>(table_of(kind, draws));
        window->session().draws().publish(kind, published);
        // A new table is scored against the tracked tickets on a worker; its result would
        // read as a step of the back-test.
        ASSERT_TRUE(wait_until([&] { return !window->session().tracking().scoring(); }));
        const char* radio = kind == LotteryKind::D3   ? "kind_3d_radio"
                            : kind == LotteryKind::P3 ? "kind_p3_radio"
                                                      : "kind_p5_radio";
        control<QRadioButton>(radio)->click();  // runs the enabling rule
    }

    void request(const QString& entry, bool cold) {
        control<QLineEdit>("validation_period_entry")->setText(entry);
        control<QCheckBox>("validate_cold_check")->setChecked(cold);
    }

    // Starts a run with the button and waits for its last step.
    void run_and_wait() {
        // The final text of an earlier run would already satisfy run_over, so the status goes back
        // to the sentinel before the click.
        window->session().set_status(sentinel_status, StatusColour::Gray);
        button("validation_button")->click();
        ASSERT_TRUE(wait_until([&] { return run_over(); }));
    }

    // Needs both the usable button and a final status: the button is also enabled before a run
    // starts. The success text is matched by its beginning because it goes on with the number of
    // periods.
    bool run_over() const {
        return button("validation_button")->isEnabled() && (status_text().startsWith(QStringLiteral("历史验证完成")) ||
                                                            status_text() == QStringLiteral("历史验证失败"));
    }

    // True between the run's first slice of report text and its last step.
    bool report_going_in() const {
        // The run is already stored while the button is still disabled, and the text is neither
        // empty nor the sentinel. The last two conditions rule out the moments before the first
        // slice arrives.
        return window->session().backtest().current_validation() != nullptr &&
               !button("validation_button")->isEnabled() && !result().isEmpty() && result() != sentinel_result;
    }

    Snapshot snapshot() const {
        return {status_text(), status_colour().name(), button("validation_button")->isEnabled(),
                button("export_validation_button")->isEnabled(), result() == sentinel_result};
    }

    // The report the current run would have given, stamped with the time the area shows.
    QString expected_report() const {
        // The caller must know that a run exists, as the pointer is not checked. The report holds
        // the time of its making on its second line; that time is read back from the area and put
        // into a fresh report, so the two can be compared in full.
        const ValidationRun* run = window->session().backtest().current_validation().get();
        const QString time_line = result().section(u'\n', 1, 1);
        return format_validation_output(run->results, run->kind, run->validation_periods, run->validate_cold,
                                        time_line.mid(QStringLiteral("验证时间：").size()));
    }

    QPushButton* button(const char* name) const { return control<QPushButton>(name); }
    QPlainTextEdit* result_area() const { return control<QPlainTextEdit>("result_area"); }
    QString result() const { return result_area()->toPlainText(); }
    QString exports_dir() const { return QDir(data_dir.path()).filePath(QStringLiteral("exports")); }

    PickerDialogs boxes;  // declared after the base, so it outlives the window (TearDown)
    std::shared_ptr<const DrawTable> published;
};

Snapshot state(const QString& status, const char* colour, bool validation, bool exporting, bool untouched) {
    // The colour goes through QColor so that both sides are spelled alike: "blue" becomes
    // "#0000ff", the form that snapshot() takes from the status colour.
    return {status, QColor(QString::fromLatin1(colour)).name(), validation, exporting, untouched};
}

const QString running = QStringLiteral("正在进行历史验证，请稍候...");

// ---- The checks before any worker starts -------------------------------------------

TEST_F(ValidationWindowTest, ARefusedRequestShowsItsErrorAndStartsNothing) {
    struct Case {
        const char* entry;
        const char* message;
    };
    // The first four entries cannot be read as a whole number; the other three can, but are not
    // above zero. The last one lies far outside 64 bits and must still be reported as too small,
    // not as unreadable.
    const Case cases[] = {{"", "请输入有效的验证期数！"},
                          {"abc", "请输入有效的验证期数！"},
                          {"12.5", "请输入有效的验证期数！"},
                          {"30期", "请输入有效的验证期数！"},
                          {"0", "验证期数必须大于0！"},
                          {"-5", "验证期数必须大于0！"},
                          {"-99999999999999999999999", "验证期数必须大于0！"}};
    publish(LotteryKind::D3, random_draws(LotteryKind::D3, 60));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        boxes.calls.clear();
        request(QString::fromUtf8(c.entry), true);
        // Created after publish(), so only closures posted because of the click can reach it.
        StepRecorder recorder([&] { return snapshot(); });
        button("validation_button")->click();
        // Gives a worker started by mistake 50 ms to post something before the recorder is read.
        QTest::qWait(50);

        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].kind, DialogCall::Kind::Error);
        EXPECT_EQ(boxes.calls[0].title, QStringLiteral("错误"));
        EXPECT_EQ(boxes.calls[0].text, QString::fromUtf8(c.message));
        EXPECT_TRUE(recorder.seen.empty()) << "a worker posted steps";
        EXPECT_EQ(snapshot(), state(sentinel_status, "gray", true, false, true));
        EXPECT_EQ(window->session().backtest().current_validation().get(), nullptr);
    }
}

TEST_F(ValidationWindowTest, WithoutRowsForTheSelectedKindTheRunAsksForAnUpdate) {
    struct Case {
        LotteryKind kind;
        const char* radio;
        // There are two ways to have no rows: P5 was never published at all, while P3 gets a table
        // of zero rows. Both must end in the same refusal.
        bool empty_table;
        const char* message;
    };
    const Case cases[] = {{LotteryKind::P5, "kind_p5_radio", false, "请先更新P5数据！"},
                          {LotteryKind::P3, "kind_p3_radio", true, "请先更新P3数据！"}};
    // Another kind has data, which must not count.
    publish(LotteryKind::D3, random_draws(LotteryKind::D3, 60));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        boxes.calls.clear();
        if (c.empty_table) {
            // Published before the radio button is clicked, so the enabling rule already sees the
            // empty table when the kind changes.
            window->session().draws().publish(c.kind,
                                              std::make_shared<const DrawTable>(c.kind, std::vector<DrawRow>{}));
        }
        control<QRadioButton>(c.radio)->click();
        EXPECT_FALSE(button("validation_button")->isEnabled());
        // The button is disabled; the command still guards itself.
        window->validation_panel().start_historical_validation();
        QTest::qWait(20);
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].title, QStringLiteral("错误"));
        EXPECT_EQ(boxes.calls[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(status_text(), sentinel_status);
        EXPECT_EQ(window->session().backtest().current_validation().get(), nullptr);
    }
}

TEST_F(ValidationWindowTest, ARequestBeyondTheTableIsCappedAfterAWarning) {
    struct Case {
        const char* entry;
        std::int64_t periods;
        bool warned;
    };
    // A number too large for 64 bits is capped like 300 instead of being refused. Asking for
    // exactly the 120 rows there are gives no warning, and " 1_00 " is read as 100, so surrounding
    // spaces and an underscore between digits are accepted.
    const Case cases[] = {{"300", 120, true},
                          {"99999999999999999999999", 120, true},
                          {"３００", 120, true},  // full-width digits
                          {"120", 120, false},
                          {" 1_00 ", 100, false}};
    publish(LotteryKind::D3, random_draws(LotteryKind::D3, 120));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        boxes.calls.clear();
        std::optional<Snapshot> at_warning;
        // Called while the box is up, so it catches the window as it is at the warning and not
        // after the run. The optional tells a box that never opened from one that did.
        boxes.on_box = [&](const DialogCall&) { at_warning = snapshot(); };
        request(QString::fromUtf8(c.entry), false);
        run_and_wait();

        if (c.warned) {
            ASSERT_EQ(boxes.calls.size(), 1u);
            EXPECT_EQ(boxes.calls[0].kind, DialogCall::Kind::Warning);
            EXPECT_EQ(boxes.calls[0].title, QStringLiteral("警告"));
            EXPECT_EQ(boxes.calls[0].text, QStringLiteral("数据只有120期，将验证全部120期"));
            ASSERT_TRUE(at_warning.has_value());
            EXPECT_EQ(at_warning->status, sentinel_status) << "the warning comes before the worker";
        } else {
            EXPECT_TRUE(boxes.calls.empty());
        }
        ASSERT_NE(window->session().backtest().current_validation().get(), nullptr);
        // This is the request after capping, not the number of draws examined: all 120 rows count
        // here although the oldest cannot be scored.
        EXPECT_EQ(window->session().backtest().current_validation().get()->validation_periods, c.periods);
        EXPECT_EQ(status_text(), QStringLiteral("历史验证完成，共验证%1期").arg(c.periods));
        EXPECT_TRUE(result().contains(QStringLiteral("验证期数：%1期（从最新期开始往前验证）").arg(c.periods)));
    }
}

// ---- A run ----------------------------------------------------------------------------

TEST_F(ValidationWindowTest, ASuccessfulRunShowsItsReportAndEnablesTheExportInOrder) {
    struct Case {
        LotteryKind kind;
        int rows;
        int periods;
        bool cold;
    };
    // The larger cases need many slices of report text.
    const Case cases[] = {
        {LotteryKind::D3, 60, 30, false}, {LotteryKind::P3, 2000, 2000, false}, {LotteryKind::P5, 3000, 3000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        // A fresh window: export disabled, area untouched.
        window = std::make_unique<MainWindow>(test_settings(), data_dir.path(), boxes);
        // Only the area needs its sentinel here; run_and_wait sets the status itself.
        result_area()->setPlainText(sentinel_result);
        publish(c.kind, random_draws(c.kind, c.rows));
        request(QString::number(c.periods), c.cold);
        // Moves away from the first tab, so that the check at the end of the loop proves that the
        // run brought its report to the front.
        control<QTabWidget>("result_tabs")->setCurrentIndex(1);
        boxes.calls.clear();

        StepRecorder recorder([&] { return snapshot(); });
        run_and_wait();
        // The recorder looks before each step, so the state after the final one has to be added by
        // hand.
        recorder.seen.push_back(snapshot());

        // The click itself turns the status blue and disables the button, so a second
        // click cannot start a second run.
        const std::vector<Snapshot> expected = {
            state(running, "blue", false, false, true),
            state(QStringLiteral("历史验证完成，共验证%1期").arg(c.periods), "green", true, true, false)};
        EXPECT_EQ(recorder.seen, expected);
        EXPECT_TRUE(boxes.calls.empty());

        const ValidationRun* run = window->session().backtest().current_validation().get();
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->kind, c.kind);
        EXPECT_EQ(run->validation_periods, c.periods);
        EXPECT_EQ(run->validate_cold, c.cold);
        // The oldest draw has nothing before it and is left out.
        EXPECT_EQ(run->results.results.size(), static_cast<std::size_t>(std::min(c.periods, c.rows - 1)));
        EXPECT_EQ(result(), expected_report()) << "every slice arrived, in order, once";
        EXPECT_EQ(control<QTabWidget>("result_tabs")->currentIndex(), 0);
    }
}

TEST_F(ValidationWindowTest, AFailedRunReportsTheDrawAndKeepsThePreviousRun) {
    // The draw 20 places from the newest lacks its 十位; a window only skips it, an
    // examined draw fails the run.
    QStringList draws = random_draws(LotteryKind::D3, 60);
    // The list is newest first and counts from 0, so a run reaches this draw only when it examines
    // at least 21 periods.
    draws[20] = QStringLiteral("3-5");
    publish(LotteryKind::D3, draws);
    const QString bad_issue = QString::number(published->row(20).issue());

    struct Step {
        const char* entry;
        bool succeeds;
    };
    // A failure before any success, then a success, then a failure over it.
    const Step steps[] = {{"30", false}, {"10", true}, {"21", false}};
    // Doubles as the flag for whether a run has succeeded so far, which decides what a failure
    // must leave in place.
    std::optional<QString> report_of_success;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.entry);
        boxes.calls.clear();
        request(QString::fromUtf8(step.entry), true);
        StepRecorder recorder([&] { return snapshot(); });
        // The box opens in the final state of a failed run, so the snapshot taken here supplies
        // the last entry that the filter cannot see.
        boxes.on_box = [&](const DialogCall&) { recorder.seen.push_back(snapshot()); };
        run_and_wait();
        QTest::qWait(20);
        // The callback refers to this iteration's recorder, so it is removed before the recorder
        // goes out of scope.
        boxes.on_box = nullptr;
        if (step.succeeds) {
            EXPECT_TRUE(boxes.calls.empty());
            report_of_success = result();
            continue;
        }
        const bool had_run = report_of_success.has_value();
        // What a failure leaves depends on the past: before a success the export stays disabled
        // and the sentinel stays in the area; after one the export stays enabled and the area
        // keeps the earlier report, so it no longer counts as untouched.
        const std::vector<Snapshot> expected = {
            state(running, "blue", false, had_run, !had_run),
            // The state in which the error box opens: red status, button usable again.
            state(QStringLiteral("历史验证失败"), "red", true, had_run, !had_run)};
        EXPECT_EQ(recorder.seen, expected);

        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].kind, DialogCall::Kind::Error);
        EXPECT_EQ(boxes.calls[0].title, QStringLiteral("错误"));
        EXPECT_TRUE(boxes.calls[0].text.startsWith(QStringLiteral("历史验证失败：\n")))
            << boxes.calls[0].text.toStdString();
        EXPECT_TRUE(boxes.calls[0].text.contains(bad_issue)) << "the description names the draw";
        EXPECT_TRUE(boxes.calls[0].text.contains(QStringLiteral("十位")));
        if (had_run) {
            ASSERT_NE(window->session().backtest().current_validation().get(), nullptr);
            EXPECT_EQ(window->session().backtest().current_validation().get()->validation_periods, 10);
            EXPECT_EQ(result(), *report_of_success);
        } else {
            EXPECT_EQ(window->session().backtest().current_validation().get(), nullptr);
            EXPECT_EQ(result(), sentinel_result);
        }
    }
}

// ---- Runs that overlap something else -------------------------------------------------

TEST_F(ValidationWindowTest, AStatisticsReportEndsAReportStillGoingIn) {
    publish(LotteryKind::D3, random_draws(LotteryKind::D3, 4000));
    request(QStringLiteral("4000"), true);
    button("validation_button")->click();
    // Stops with part of the report inserted, which is the overlap under test. A small table could
    // finish before the next click, hence the 4000 draws.
    ASSERT_TRUE(step_until([&] { return report_going_in(); }));

    button("statistics_button")->click();
    const QString statistics_report = result();
    // Makes sure the text just read belongs to the statistics alone; otherwise the comparison
    // below could pass with back-test text in both.
    ASSERT_FALSE(statistics_report.contains(QStringLiteral("历史验证结果")));
    ASSERT_TRUE(wait_until([&] { return run_over(); }));
    QTest::qWait(50);

    EXPECT_EQ(result(), statistics_report) << "no slice of the back-test came after it";
    // Losing its place in the result area does not cancel the run: it still ends with its usual
    // status and its results can be exported.
    EXPECT_EQ(status_text(), QStringLiteral("历史验证完成，共验证4000期"));
    EXPECT_TRUE(button("export_validation_button")->isEnabled());
    // Cutting the insertion short must still leave undo and redo switched on in the document.
    EXPECT_TRUE(result_area()->document()->isUndoRedoEnabled());
}

// The quick export, one format from the menu and the format dialog all read the result
// area; while a long back-test report is still going in, they wait for all of it.
TEST_F(ValidationWindowTest, AnExportDuringTheInsertionWritesTheWholeReport) {
    publish(LotteryKind::D3, random_draws(LotteryKind::D3, 4000));
    button("statistics_button")->click();  // something to export
    request(QStringLiteral("4000"), true);
    const std::function<void()> exports[] = {
        [&] { window->statistics_panel().exports().quick_export(); },
        [&] { window->statistics_panel().exports().export_with_format(ExportFormat::Txt); },
    };
    for (const auto& export_now : exports) {
        // Removes the file written by the previous iteration, so that exactly one file can be
        // expected below.
        QDir(exports_dir()).removeRecursively();
        run_and_wait();  // an earlier run to replace
        // Holding on to the earlier run keeps its memory in use. The new run cannot get the same
        // address, so comparing the two pointers reliably tells when it has been stored.
        const auto earlier = window->session().backtest().current_validation();
        button("validation_button")->click();
        ASSERT_TRUE(step_until(
            [&] { return window->session().backtest().current_validation() != earlier && report_going_in(); }));
        // The length of the unfinished report at the moment of the export. The file must be
        // longer, or the export took only what was visible.
        const qsizetype shown = result().size();

        const std::size_t boxes_shown = boxes.calls.size();
        export_now();
        ASSERT_TRUE(wait_for_boxes_after(boxes, boxes_shown));

        const QStringList files = QDir(exports_dir()).entryList(QDir::Files);
        ASSERT_EQ(files.size(), 1);
        QFile file(QDir(exports_dir()).filePath(files[0]));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Line ends are brought to a plain newline for comparing the text; the check on the raw
        // bytes further down then converts them back, so the file must use the platform's line
        // ends throughout.
        const QString written = QString::fromUtf8(test::without_platform_line_ends(bytes));
        EXPECT_GT(written.size(), shown) << "more than the part already shown";
        EXPECT_EQ(written, expected_report() + QLatin1Char('\n'));
        EXPECT_EQ(bytes, test::with_platform_line_ends(written.toUtf8())) << "written as text";
        // The export must not consume the run it waited for: the run still reaches its final
        // status and the area holds the full report.
        ASSERT_TRUE(wait_until([&] { return run_over(); }));
        EXPECT_EQ(result(), expected_report());
    }
}

TEST_F(ValidationWindowTest, TheRunThatFinishesLastLeavesItsReport) {
    publish(LotteryKind::P5, random_draws(LotteryKind::P5, 4000));
    request(QStringLiteral("4000"), true);
    button("validation_button")->click();
    ASSERT_TRUE(step_until([&] { return report_going_in(); }));

    // A kind change re-enables the button while the first report is still going in.
    control<QRadioButton>("kind_p5_radio")->click();
    // Differs from the first run in both length and the cold setting, so text from either run can
    // be told apart.
    request(QStringLiteral("30"), false);
    button("validation_button")->click();
    ASSERT_TRUE(wait_until([&] {
        // run_over alone could be satisfied by the first run ending with its count of 4000, so the
        // stored run and the status must both belong to the request for 30.
        return run_over() && window->session().backtest().current_validation().get()->validation_periods == 30 &&
               status_text() == QStringLiteral("历史验证完成，共验证30期");
    }));
    // Leaves time for slices of the first report that might still be queued, which would show up
    // in the comparison below.
    QTest::qWait(50);

    EXPECT_EQ(result(), expected_report());
    // The first run had the cold check on and the second did not, so this section could only come
    // from the first.
    EXPECT_FALSE(result().contains(QStringLiteral("冷码命中统计")));
}

TEST_F(ValidationWindowTest, ClosingTheWindowDuringARunIsSafe) {
    struct Case {
        const char* when;
        bool wait_for_report;
    };
    const Case cases[] = {{"while the worker runs", false}, {"while the report goes in", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        window = std::make_unique<MainWindow>(test_settings(), data_dir.path(), boxes);
        publish(LotteryKind::P5, random_draws(LotteryKind::P5, 4000));
        // Takes the fixture's own reference away and keeps only a weak one, so the table's
        // lifetime now depends on the window and the worker. Once it has expired, neither holds it
        // any longer.
        std::weak_ptr<const DrawTable> table = std::exchange(published, nullptr);
        request(QStringLiteral("4000"), true);
        button("validation_button")->click();
        if (c.wait_for_report) {
            ASSERT_TRUE(step_until([&] { return report_going_in(); }));
        }
        window.reset();
        // The worker lets go of its table when it ends; its steps then find no window.
        ASSERT_TRUE(wait_until([&] { return table.expired(); }));
        // Gives steps already posted by the worker time to be delivered now that the window is
        // gone; none of them may open a box.
        QTest::qWait(50);
        EXPECT_TRUE(boxes.calls.empty());
    }
}

// ---- The workbook export ----------------------------------------------------------------

class ValidationExportTest : public ValidationWindowTest {
protected:
    // Leaves the window with one finished run of 30 periods, the export enabled and the list of
    // boxes empty, so the tests can count boxes from zero.
    void SetUp() override {
        ValidationWindowTest::SetUp();
        publish(LotteryKind::D3, random_draws(LotteryKind::D3, 60));
        request(QStringLiteral("30"), true);
        run_and_wait();
        boxes.calls.clear();
    }

    QString target(const QString& name) const { return QDir(data_dir.path()).filePath(name); }
};

TEST_F(ValidationExportTest, WithoutARunTheExportWarns) {
    // A new window has no run, unlike the one from SetUp. The command is called directly because
    // the button would be disabled.
    window = std::make_unique<MainWindow>(test_settings(), data_dir.path(), boxes);
    window->validation_panel().export_validation_results();
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].kind, DialogCall::Kind::Warning);
    EXPECT_EQ(boxes.calls[0].title, QStringLiteral("警告"));
    EXPECT_EQ(boxes.calls[0].text, QStringLiteral("请先进行历史验证！"));
    EXPECT_TRUE(boxes.pickers.empty());
}

TEST_F(ValidationExportTest, ThePickerOpensInTheExportsDirectoryWithTheRunsName) {
    button("export_validation_button")->click();
    // No answer was queued for the picker, so the fake behaves like a cancelled one; the request
    // it recorded is all that is examined.
    ASSERT_EQ(boxes.pickers.size(), 1u);
    const PickerDialogs::Picker& picker = boxes.pickers[0];
    EXPECT_EQ(picker.title, QStringLiteral("导出验证结果"));
    EXPECT_EQ(picker.filter, QStringLiteral("Excel文件 (*.xlsx);;所有文件 (*.*)"));
    const QFileInfo suggested(picker.suggested_path);
    EXPECT_EQ(suggested.absolutePath(), QFileInfo(exports_dir()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(exports_dir()).isDir()) << "made before the picker opens";
    // The name carries the kind, the number of periods and a time stamp of eight and six digits,
    // for example 历史验证结果_3D_30期_ followed by the stamp. Only its shape is checked, since the time
    // changes with each run.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^历史验证结果_3D_30期_\\d{8}_\\d{6}\\.xlsx$"))
                    .match(suggested.fileName())
                    .hasMatch())
        << suggested.fileName().toStdString();
    EXPECT_TRUE(boxes.calls.empty()) << "a cancelled picker ends the export silently";
}

TEST_F(ValidationExportTest, TheWorkbookIsWrittenWhereTheUserChose) {
    struct Case {
        const char* answer;
        const char* written;
    };
    // The suffix is added only to a name that has none: "无后缀" becomes "无后缀.xlsx", while "其他.dat"
    // is kept as chosen even though its content is a workbook.
    const Case cases[] = {{"验证.xlsx", "验证.xlsx"}, {"无后缀", "无后缀.xlsx"}, {"其他.dat", "其他.dat"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        boxes.calls.clear();
        boxes.save_file_answers.push_back(target(QString::fromUtf8(c.answer)));
        button("export_validation_button")->click();
        ASSERT_TRUE(wait_for_boxes_after(boxes, 0));

        const QString written = target(QString::fromUtf8(c.written));
        QFile file(written);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.read(2), QByteArray("PK")) << "an XLSX file is a zip archive";
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].kind, DialogCall::Kind::Info);
        EXPECT_EQ(boxes.calls[0].title, QStringLiteral("成功"));
        // The message must name the file actually written, including a suffix that the user did
        // not type.
        EXPECT_EQ(boxes.calls[0].text, QStringLiteral("验证结果已导出到：\n") + written);
    }
}

TEST_F(ValidationExportTest, AFileThatCannotBeWrittenGivesAnErrorAndChangesNothing) {
    // An ordinary file stands where the chosen path needs a directory, so opening the target fails
    // without depending on permissions.
    QFile blocker(target(QStringLiteral("普通文件")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Remembered by address: afterwards the session must hold this very run, not an equal copy or
    // a new one.
    const ValidationRun* run = window->session().backtest().current_validation().get();
    const QString report = result();
    boxes.save_file_answers.push_back(target(QStringLiteral("普通文件/验证.xlsx")));
    button("export_validation_button")->click();
    ASSERT_TRUE(wait_for_boxes_after(boxes, 0));

    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].kind, DialogCall::Kind::Error);
    EXPECT_EQ(boxes.calls[0].title, QStringLiteral("错误"));
    EXPECT_TRUE(boxes.calls[0].text.startsWith(QStringLiteral("导出失败：\n")));
    EXPECT_GT(boxes.calls[0].text.size(), QStringLiteral("导出失败：\n").size()) << "with the reason";
    EXPECT_EQ(window->session().backtest().current_validation().get(), run);
    EXPECT_EQ(result(), report);
    EXPECT_TRUE(button("export_validation_button")->isEnabled());
    EXPECT_EQ(status_text(), QStringLiteral("历史验证完成，共验证30期"));
}

TEST_F(ValidationExportTest, AnExportsDirectoryThatCannotBeMadeGivesAnErrorBeforeThePicker) {
    // This works because the fixture's run has not created the directory yet. With the name taken
    // by a file, making the directory fails before a picker is shown.
    QFile blocker(exports_dir());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the directory belongs
    blocker.close();
    button("export_validation_button")->click();

    EXPECT_TRUE(boxes.pickers.empty());
    // Checked straight after the click without waiting, so this error has to be reported within
    // the click itself and not from a worker.
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].kind, DialogCall::Kind::Error);
    EXPECT_TRUE(boxes.calls[0].text.startsWith(QStringLiteral("导出失败：\n")));
    EXPECT_TRUE(boxes.calls[0].text.contains(QStringLiteral("exports")));
}

}  // namespace
}  // namespace dc::test
