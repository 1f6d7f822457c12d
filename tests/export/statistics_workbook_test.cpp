/*
 * Checks the statistics workbook by writing real runs to disk and reading the file back as sheet
 * dumps. Draw tables go through run_over, which fixes the timestamp; export_to_excel writes the
 * file and read_workbook returns the texts, typed values, styles, merged ranges and widths. Sheet
 * 0 is the summary with one row per period, sheet 1 lists ten digit rows per position within each
 * period. The fixture wraps that round trip, while the save tests call export_to_excel directly to
 * see what a failure or an existing target leaves on disk.
 */
#include "export/statistics_workbook.h"
#include "export/export_fixture.h"
#include "support/workbook_dump.h"

#include "support/draw_fixture.h"
#include "support/qt_printers.h"
#include "support/system_texts.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dc {
namespace {

using test::run_over;
using test::SheetDump;
using test::table_of;

// A dumped style reads font name/size/weight/colour, fill, border sides, then
// horizontal/vertical/wrap alignment. A dash stands for a part that is not set, so comparing whole
// strings also catches formatting nobody asked for.
const QString title_style =
    QStringLiteral("font=微软雅黑/14/bold/FFFFFFFF fill=solid:FF366092 border=- align=center/center/-");
const QString header_style =
    QStringLiteral("font=微软雅黑/11/bold/- fill=solid:FFD9E1F2 border=thin,thin,thin,thin align=center/center/-");

// The font argument carries size, weight and colour, such as 11/bold/FFFF0000. The three-argument
// arg() replaces the markers in one pass, so inserted text is not searched for markers again.
QString body_style(const char* font, const char* fill, const char* align) {
    return QStringLiteral("font=微软雅黑/%1 fill=%2 border=thin,thin,thin,thin align=%3")
        .arg(QString::fromUtf8(font), QString::fromLatin1(fill), QString::fromLatin1(align));
}

class StatisticsWorkbook : public ::testing::Test {
protected:
    // The directory belongs to the fixture object, which gtest builds anew for each test, so the
    // listing must hold exactly one workbook. EXPECT is used because gtest's ASSERT macros need a
    // function returning void.
    std::vector<SheetDump> write_and_read(const StatisticsRun& run) {
        const QString path = dir_.filePath(QStringLiteral("统计.xlsx"));
        export_to_excel(path, run);
        std::vector<SheetDump> sheets = test::read_workbook(path);
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("统计.xlsx")});  // no temporary file left
        return sheets;
    }

    QTemporaryDir dir_;
};

TEST_F(StatisticsWorkbook, SummarySheetOfAThreeDigitRun) {
    // Window of three draws: hundreds 3,3,5; tens 7,7,2; units 0,1,5.
    const auto sheets =
        write_and_read(run_over(table_of(LotteryKind::D3, {"370", "371", "525"}), LotteryKind::D3, {30}));
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].name, "汇总表");
    EXPECT_EQ(sheets[1].name, "详细统计");
    const SheetDump& s = sheets[0];
    EXPECT_EQ(s.max_row, 4);
    EXPECT_EQ(s.merged, (QStringList{"A1:F1", "A2:F2"}));

    EXPECT_EQ(s.text("A1"), "3D数据统计结果 - 3码热码模式");
    EXPECT_EQ(s.style("A1"), title_style);
    EXPECT_EQ(s.text("A2"), "统计时间：2024-03-05 09:07:03");
    EXPECT_EQ(s.style("A2"), "font=微软雅黑/10/regular/- fill=- border=- align=-/-/-");

    const QStringList headers{"期数", "复试组合", "百位热码", "十位热码", "个位热码"};
    for (int c = 0; c < headers.size(); ++c) {
        const QString cell = QString(QChar(u'A' + c)) + u'3';
        EXPECT_EQ(s.text(cell), headers[c]) << cell.toStdString();
        EXPECT_EQ(s.style(cell), header_style) << cell.toStdString();
    }
    EXPECT_TRUE(s.value("F3").isNull());  // the title spans F, the table does not

    EXPECT_EQ(s.text("A4"), "30期");
    EXPECT_EQ(s.style("A4"), body_style("11/bold/-", "-", "center/center/-"));
    // Digits are ranked by count, then by value: tens 7,7,2 give 7 and 2. With fewer than three
    // digits seen, the first is repeated, which makes 727. The units tie at one each and stay in
    // ascending order, 015.
    EXPECT_EQ(s.text("B4"), "353/727/015");
    EXPECT_EQ(s.style("B4"), body_style("11/bold/FFFF0000", "-", "center/center/-"));
    // The copy that fills the list up is shown as well.
    EXPECT_EQ(s.text("C4"), "3(2次,66.7%) 5(1次,33.3%) 3(2次,66.7%)");
    // Rates divide by the three draws present, not by the 30 asked for: 1 / 3 is 33.3%.
    EXPECT_EQ(s.text("E4"), "0(1次,33.3%) 1(1次,33.3%) 5(1次,33.3%)");
    EXPECT_EQ(s.style("E4"), body_style("10/regular/-", "-", "left/center/wrap"));

    for (const auto& [column, width] : {std::pair{"A", 12.0}, {"B", 30.0}, {"C", 25.0}, {"D", 25.0}, {"E", 25.0}})
        EXPECT_EQ(s.width(column), width) << column;
    EXPECT_EQ(s.width("F"), -1);
}

TEST_F(StatisticsWorkbook, DetailRowsCarryTypeFillAndRemark) {
    const auto sheets =
        write_and_read(run_over(table_of(LotteryKind::D3, {"370", "371", "525"}), LotteryKind::D3, {30}));
    const SheetDump& d = sheets.at(1);
    // Title and heading rows plus three positions of ten digits: 2 + 3 × 10. The tens therefore
    // start at row 3 + 10 = 13.
    EXPECT_EQ(d.max_row, 32);
    EXPECT_EQ(d.text("A1"), "3D数据详细统计表");
    EXPECT_EQ(d.style("A1"), title_style);
    const QStringList headers{"期数", "位置", "号码", "出现次数", "频率(%)", "类型", "说明"};
    for (int c = 0; c < headers.size(); ++c) {
        const QString cell = QString(QChar(u'A' + c)) + u'2';
        EXPECT_EQ(d.text(cell), headers[c]);
        EXPECT_EQ(d.style(cell), header_style);
    }
    EXPECT_EQ(d.text("A3"), "30期");
    EXPECT_EQ(d.style("A3"), body_style("11/bold/-", "-", "center/center/-"));
    EXPECT_EQ(d.text("B3"), "百位");
    EXPECT_EQ(d.style("B3"), body_style("10/bold/-", "-", "center/center/-"));
    EXPECT_EQ(d.text("B13"), "十位");

    struct Row {
        int row;
        const char* digit;
        double count;
        const char* frequency;
        const char* type;
        const char* remark;
        const char* fill;
    };
    // Rows run by count, then digit, so the hundreds read 3, 5, 0, 1, 2, 4 from row 3 on. Digits 0
    // and 4 both have no appearance, yet 0 is cold and 4 is not: the type follows the selected
    // cold digits, not the count alone. The units start at row 23, so their digit 5 is on row 25.
    for (const Row& r : {Row{3, "3", 2, "66.67%", "热码", "出现频率较高", "solid:FFFFE699"},
                         Row{5, "0", 0, "0.00%", "冷码", "出现频率较低", "solid:FFBDD7EE"},
                         Row{8, "4", 0, "0.00%", "温码", "出现频率中等", "-"},
                         Row{25, "5", 1, "33.33%", "热码", "出现频率较高", "solid:FFFFE699"}}) {
        const QString n = QString::number(r.row);
        EXPECT_EQ(d.text("C" + n), r.digit) << r.row;
        // The count must be a numeric cell, while the frequency is text with its percent sign.
        EXPECT_TRUE(d.value("D" + n).isDouble()) << r.row;
        EXPECT_EQ(d.value("D" + n).toDouble(), r.count) << r.row;
        EXPECT_EQ(d.text("E" + n), r.frequency) << r.row;
        EXPECT_EQ(d.text("F" + n), r.type) << r.row;
        EXPECT_EQ(d.text("G" + n), r.remark) << r.row;
        EXPECT_EQ(d.style("C" + n), body_style("10/bold/-", r.fill, "center/center/-")) << r.row;
        EXPECT_EQ(d.style("D" + n), body_style("10/regular/-", r.fill, "center/center/-")) << r.row;
        EXPECT_EQ(d.style("E" + n), body_style("10/regular/-", r.fill, "center/center/-")) << r.row;
        EXPECT_EQ(d.style("F" + n), body_style("10/bold/-", r.fill, "center/center/-")) << r.row;
        EXPECT_EQ(d.style("G" + n), body_style("9/regular/-", r.fill, "left/center/-")) << r.row;
    }
    for (const auto& [column, width] :
         {std::pair{"A", 12.0}, {"B", 12.0}, {"C", 10.0}, {"D", 12.0}, {"E", 12.0}, {"F", 12.0}, {"G", 20.0}})
        EXPECT_EQ(d.width(column), width) << column;
}

TEST_F(StatisticsWorkbook, FourPeriodsMergeColumnAPerPeriodAndColumnBPerPosition) {
    const DrawTable table = test::random_table(LotteryKind::D3, 1200, 5);
    // The periods are handed over in falling order; the sheets must list them in rising order
    // anyway.
    const auto sheets = write_and_read(run_over(table, LotteryKind::D3, {1000, 300, 100, 30}));
    const SheetDump& s = sheets.at(0);
    EXPECT_EQ(s.max_row, 7);
    EXPECT_EQ((QStringList{s.text("A4"), s.text("A5"), s.text("A6"), s.text("A7")}),
              (QStringList{"30期", "100期", "300期", "1000期"}));

    const SheetDump& d = sheets.at(1);
    EXPECT_EQ(d.max_row, 122);
    QStringList expected{"A1:G1", "A3:A32", "A33:A62", "A63:A92", "A93:A122"};
    // One range for each position block of ten rows: B3:B12, B13:B22 and so on to B113:B122,
    // twelve in total.
    for (int first = 3; first < 123; first += 10)
        expected.push_back(QStringLiteral("B%1:B%2").arg(first).arg(first + 9));
    // The dump gives its ranges in string order, so the expected list has to be sorted the same
    // way.
    expected.sort();
    EXPECT_EQ(d.merged, expected);
    EXPECT_EQ(d.text("A33"), "100期");
    EXPECT_EQ(d.text("B43"), "十位");
    EXPECT_EQ(d.text("B53"), "个位");
    EXPECT_EQ(d.text("A93"), "1000期");
}

TEST_F(StatisticsWorkbook, FivePositionsWidenTheTablesButNotTheTitles) {
    const auto sheets = write_and_read(run_over(test::random_table(LotteryKind::P5, 60, 9), LotteryKind::P5, {30}));
    const SheetDump& s = sheets.at(0);
    // Five position columns reach G, but the title ranges stay at F as in the three-digit run.
    EXPECT_EQ(s.merged, (QStringList{"A1:F1", "A2:F2"}));
    EXPECT_EQ(s.text("F3"), "第四位热码");
    EXPECT_EQ(s.text("G3"), "第五位热码");
    EXPECT_EQ(s.style("G3"), header_style);
    EXPECT_EQ(s.width("G"), 25.0);

    const SheetDump& d = sheets.at(1);
    EXPECT_EQ(d.max_row, 52);
    // String order puts B3:B12 after B33:B42, since the colon sorts after the digit 3.
    EXPECT_EQ(d.merged, (QStringList{"A1:G1", "A3:A52", "B13:B22", "B23:B32", "B33:B42", "B3:B12", "B43:B52"}));
    EXPECT_EQ(d.text("B43"), "第五位");
}

TEST_F(StatisticsWorkbook, FourCodeModeListsFourHotCodes) {
    const auto sheets =
        write_and_read(run_over(table_of(LotteryKind::D3, {"370", "371", "525", "149"}), LotteryKind::D3, {30}, true));
    const SheetDump& s = sheets.at(0);
    EXPECT_EQ(s.text("A1"), "3D数据统计结果 - 4码热码模式");
    // The hundreds are 3,3,5,1. Digits 1 and 5 tie and go in ascending order, and the fourth place
    // repeats the 3. Rates divide by four draws.
    EXPECT_EQ(s.text("C4"), "3(2次,50.0%) 1(1次,25.0%) 5(1次,25.0%) 3(2次,50.0%)");
}

TEST_F(StatisticsWorkbook, DigitsBothHotAndColdAreShownHot) {
    // Each digit falls once at each position, so ranking leaves plain digit order, and the hot and
    // cold picks both start from 0. Digits 0 to 2 on rows 3 to 5 must show as hot; digit 3 on row
    // 6 is in neither pick.
    const auto sheets = write_and_read(
        run_over(table_of(LotteryKind::D3, {"000", "111", "222", "333", "444", "555", "666", "777", "888", "999"}),
                 LotteryKind::D3, {30}));
    const SheetDump& d = sheets.at(1);
    for (const char* row : {"3", "4", "5"}) {
        EXPECT_EQ(d.text(QStringLiteral("F") + row), "热码");
        EXPECT_EQ(d.text(QStringLiteral("G") + row), "出现频率较高");
        EXPECT_EQ(d.style(QStringLiteral("C") + row), body_style("10/bold/-", "solid:FFFFE699", "center/center/-"));
    }
    EXPECT_EQ(d.text("F6"), "温码");
}

TEST(StatisticsWorkbookSave, FailureNamesTheCauseAndLeavesNothingBehind) {
    QTemporaryDir dir;
    const StatisticsRun run = run_over(table_of(LotteryKind::D3, {"370"}), LotteryKind::D3, {30});

    // Below a regular file nothing can be created.
    test::make_regular_file(dir.filePath(QStringLiteral("file")));
    const QString below_a_file = dir.filePath(QStringLiteral("file/统计.xlsx"));
    // Caught by hand, since EXPECT_THROW would not give access to the description.
    try {
        export_to_excel(below_a_file, run);
        FAIL() << "no failure reported";
    } catch (const WorkbookSaveError& error) {
        EXPECT_EQ(error.description(),
                  QStringLiteral("无法写入“%1”：%2").arg(below_a_file, test::below_a_file_reason()));
    }

    // A directory under the target's name stays as it was, and no temporary file remains.
    const QString target = dir.filePath(QStringLiteral("统计.xlsx"));
    QDir(dir.path()).mkdir(QStringLiteral("统计.xlsx"));
    EXPECT_THROW(export_to_excel(target, run), WorkbookSaveError);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"file", "统计.xlsx"}));
    EXPECT_TRUE(QDir(target).isEmpty());
}

TEST(StatisticsWorkbookSave, ReplacesAnExistingFile) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("统计.xlsx"));
    test::make_regular_file(target);
    export_to_excel(target, run_over(table_of(LotteryKind::D3, {"370"}), LotteryKind::D3, {30}));
    // An xlsx file is a ZIP archive and begins with PK; the old text does not, so this tells new
    // content from old.
    EXPECT_TRUE(test::file_bytes(target).startsWith("PK"));
}

}  // namespace
}  // namespace dc
