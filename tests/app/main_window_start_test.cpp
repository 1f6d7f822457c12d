/*
 * Pins down how the main window looks and behaves before the user has done anything. The tests
 * find widgets by object name in the window the fixture has made and read their state without
 * clicking or loading data. Labels, accessible names, defaults, tab order and the ticker are
 * compared with literal values, so a deliberate change to the start state has to be repeated here.
 * A few checks go past the widgets to the session, to confirm that both agree.
 */
#include "app/window/slogan_ticker.h"
#include "support/qt_printers.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSysInfo>
#include <QTabWidget>

namespace dc::test {
namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class StartStateTest : public WindowTest {};

// One expected button. The label is a UTF-8 literal, which is why it is converted with fromUtf8
// before it is compared.
struct ButtonCase {
    const char* name;
    const char* label;
    bool enabled;
};

// Updating and reading the history need no loaded draws, so those five buttons are usable at once.
// Statistics, recommendation, validation and both exports start disabled.
TEST_F(StartStateTest, OnlyTheUpdateAndHistoryButtonsStartEnabled) {
    const ButtonCase cases[] = {
        {"update_3d_button", "更新3D数据", true},     {"update_p3_button", "更新P3数据", true},
        {"update_p5_button", "更新P5数据", true},     {"update_all_button", "更新全部数据", true},
        {"statistics_button", "开始统计", false},     {"export_button", "导出结果", false},
        {"recommend_button", "号码推荐", false},      {"history_button", "历史记录", true},
        {"validation_button", "开始历史验证", false}, {"export_validation_button", "导出验证结果", false},
    };
    for (const ButtonCase& c : cases) {
        // Adds the object name to any failure inside the loop, which would otherwise not say which
        // row it came from.
        SCOPED_TRACE(c.name);
        auto* button = control<QAbstractButton>(c.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(c.label));
        EXPECT_EQ(button->isEnabled(), c.enabled);
        // A screen reader must announce the same words that are shown on the button.
        EXPECT_EQ(button->accessibleName(), QString::fromUtf8(c.label));
    }
}

TEST_F(StartStateTest, StatusAsksForData) {
    EXPECT_EQ(status_text(), QStringLiteral("请先更新数据"));
    EXPECT_EQ(status_colour(), QColor(QStringLiteral("gray")));
}

struct OptionCase {
    const char* name;
    const char* label;
    bool checked;
};

// Check boxes and radio buttons share QAbstractButton, so one table and one loop cover both. The
// four fixed periods start checked and the custom one does not.
TEST_F(StartStateTest, OptionsHaveTheirDefaults) {
    const OptionCase cases[] = {
        {"period_30_check", "30期", true},
        {"period_100_check", "100期", true},
        {"period_300_check", "300期", true},
        {"period_1000_check", "1000期", true},
        {"custom_period_check", "自定义", false},
        {"show_details_check", "显示详细信息", true},
        {"show_cold_check", "显示冷码", false},
        {"show_table_check", "显示统计表格", false},
        {"show_trend_check", "趋势对比", false},
        {"four_codes_check", "输出4码热码（覆盖范围更广，便于后期筛选）", false},
        {"validate_cold_check", "同时验证冷码（出现次数最少的号码）", false},
        {"kind_3d_radio", "3D", true},
        {"kind_p3_radio", "P3", false},
        {"kind_p5_radio", "P5", false},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* option = control<QAbstractButton>(c.name);
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->text(), QString::fromUtf8(c.label));
        EXPECT_EQ(option->isChecked(), c.checked);
        EXPECT_EQ(option->accessibleName(), QString::fromUtf8(c.label));
    }
    // The checked 3D radio and the session's chosen kind are separate pieces of state and must
    // start out equal.
    EXPECT_EQ(window->session().draws().selected_kind(), LotteryKind::D3);
}

// Line edits have no caption of their own, so their accessible names are checked against separate
// texts.
TEST_F(StartStateTest, EntriesStartWithTheirDefaultsAndSpokenNames) {
    auto* custom = control<QLineEdit>("custom_period_entry");
    auto* validation = control<QLineEdit>("validation_period_entry");
    ASSERT_TRUE(custom && validation);
    // In Qt a null string equals an empty one, so this passes for an entry with no text.
    EXPECT_EQ(custom->text(), QString());
    EXPECT_EQ(custom->accessibleName(), QStringLiteral("自定义期数"));
    EXPECT_EQ(validation->text(), QStringLiteral("300"));
    EXPECT_EQ(validation->accessibleName(), QStringLiteral("验证期数"));
    // Both are ten digits wide, so they are the same width.
    EXPECT_EQ(custom->width(), validation->width());
}

TEST_F(StartStateTest, WindowHasItsTitleSizeAndGroupsInOrder) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("数位罗盘 v1.3"));
    EXPECT_EQ(window->size(), QSize(800, 800));
    EXPECT_EQ(control<QLabel>("notice_label")->text(), QStringLiteral("测试通知"));
    EXPECT_EQ(control<QLabel>("contact_label")->text(), QStringLiteral("测试联系"));

    auto* content = control<QWidget>("page_content");
    ASSERT_NE(content, nullptr);
    QStringList titles;
    // Looking at direct children only keeps group boxes nested deeper out of the list. The order
    // compared is that of the child list, not the positions on screen.
    for (QGroupBox* group : content->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
        titles << group->title();
    }
    EXPECT_EQ(titles, (QStringList{"数据更新", "统计设置", "历史验证功能", "统计结果"}));
}

// With a resizable content widget and no horizontal bar, the page content follows the width of the
// viewport. NoFocus keeps the scroll area itself out of the Tab order.
TEST_F(StartStateTest, PageScrollsVerticallyOnly) {
    auto* page = control<QScrollArea>("page");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->widget(), control<QWidget>("page_content"));
    EXPECT_EQ(page->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(page->widgetResizable());
    EXPECT_EQ(page->focusPolicy(), Qt::NoFocus);
}

// Pins all seven tabs by index. The omission tests select tab 3 and expect tab 0 to stay in front,
// so a changed order would affect them too.
TEST_F(StartStateTest, ResultTabsHasTheResultAreaAndTheChartTab) {
    auto* tabs = control<QTabWidget>("result_tabs");
    auto* result = control<QPlainTextEdit>("result_area");
    ASSERT_TRUE(tabs && result);
    ASSERT_EQ(tabs->count(), 7);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("统计结果"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("图表分析"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("回测分析"));
    EXPECT_EQ(tabs->tabText(3), QStringLiteral("遗漏走势"));
    EXPECT_EQ(tabs->tabText(4), QStringLiteral("指标检验"));
    EXPECT_EQ(tabs->tabText(5), QStringLiteral("选号缩水"));
    EXPECT_EQ(tabs->tabText(6), QStringLiteral("投注跟踪"));
    // The text area is itself the first page, with no wrapper widget around it.
    EXPECT_EQ(tabs->widget(0), result);
    EXPECT_EQ(tabs->widget(1), control<QWidget>("charts_tab"));

    EXPECT_EQ(result->accessibleName(), QStringLiteral("统计结果"));
    EXPECT_EQ(result->lineWrapMode(), QPlainTextEdit::NoWrap);
    // The user may edit the result text, so code must not assume that it still equals what the
    // last run wrote.
    EXPECT_FALSE(result->isReadOnly());
    EXPECT_TRUE(result->toPlainText().isEmpty());
    // This is the family that was asked for, which says nothing yet about the font the platform
    // really found.
    EXPECT_EQ(result->font().family(), QStringLiteral("Courier"));
    // Qt's offscreen platform on Windows reads only the fonts of one folder, without the
    // system's Courier or any rule that would map a typewriter face to a mono one; the
    // real platform has both.
    const bool fonts_of_a_folder = QSysInfo::productType() == QStringLiteral("windows") &&
                                   QGuiApplication::platformName() == QStringLiteral("offscreen");
    if (!fonts_of_a_folder) {
        // QFontInfo describes the font actually matched, so this is the check that columns of text
        // will line up.
        EXPECT_TRUE(QFontInfo(result->font()).fixedPitch());
    }
    // Room for at least eighteen lines: with a line spacing of 15 pixels the minimum height must
    // be 270 or more.
    EXPECT_GE(result->minimumHeight(), QFontMetrics(result->font()).lineSpacing() * 18);
}

// The history has to follow the fixture's data directory, so that tests do not read or write a
// history kept elsewhere.
TEST_F(StartStateTest, HistoryFileLivesInTheDataDirectory) {
    EXPECT_EQ(window->session().statistics().history_file_path(),
              data_dir.filePath(QStringLiteral("statistics_history.json")));
}

// Since the page is not an ancestor of the strip, scrolling the page cannot move the strip out of
// sight.
TEST_F(StartStateTest, TickerStripIsBelowThePage) {
    auto* view = control<QWidget>("slogan_view");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->height(), 30);
    EXPECT_FALSE(control<QWidget>("page")->isAncestorOf(view));
}

// The first slogan must be visible before any step has run. The active timer, at 500 milliseconds,
// is the pending step.
TEST_F(StartStateTest, TheTickerShowsTheFirstSloganAndHasOneStepPending) {
    const auto tickers = window->findChildren<SloganTicker*>();
    ASSERT_EQ(tickers.size(), 1);
    EXPECT_EQ(tickers[0]->slogan_view, control<QWidget>("slogan_view"));
    EXPECT_EQ(tickers[0]->slogan_label->text(), tickers[0]->state().slogans.first());
    EXPECT_TRUE(tickers[0]->timer().isActive());
    EXPECT_EQ(tickers[0]->timer().interval(), 500);
}

}  // namespace
}  // namespace dc::test
