// The validation workbook, read back with openpyxl, and the failures to write it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstdlib>

#include "common/compass_error.h"
#include "export/validation_workbook.h"
#include "support/host_python.h"
#include "support/report_fixture.h"
#include "validation/validation_engine.h"

namespace dc {
namespace {

using test::hand_worked_run;

// The workbook as openpyxl reads it: {"sheets": [...]}, see dump_validation_workbook.py.
QJsonArray read_back(const QString& path) {
    // The script writes its result beside the workbook, so the JSON file goes away with the
    // temporary directory. It would also show up in a listing of that directory taken after this
    // call.
    const QString json = path + QStringLiteral(".json");
    const test::PythonRun python =
        test::run_host_python({QStringLiteral(TEST_SCRIPTS_DIR "/dump_validation_workbook.py"), test::host_path(path),
                               test::host_path(json)});
    // ASSERT cannot be used in a function that returns a value. If the script fails to produce its
    // JSON, the result is an empty array, which the sheet count checks in the tests then catch.
    EXPECT_TRUE(python.succeeded) << python.err.toStdString();
    QFile file(json);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object().value("sheets").toArray();
}

// A view of one sheet's JSON. Looking up a cell that is not there gives an empty object, so its
// text is empty and its number 0; tests that mean absence ask the cells object with contains()
// instead.
struct Sheet {
    QJsonObject data;

    QJsonObject cell(const QString& address) const { return data["cells"].toObject()[address].toObject(); }
    QJsonValue value(const QString& address) const { return cell(address)["value"]; }
    QString text(const QString& address) const { return value(address).toString(); }
    QString fill(const QString& address) const { return cell(address)["fill"].toString(); }
    // Reads one row from first to last, both included, with single-letter columns. A numeric cell
    // comes back as an empty string, because toString() does not convert numbers; issue numbers
    // and hit counts are therefore read through value().
    QStringList row_texts(int row, QChar first, QChar last) const {
        QStringList out;
        for (QChar c = first; c <= last; c = QChar(c.unicode() + 1))
            out.append(text(c + QString::number(row)));
        return out;
    }
    QStringList merged() const {
        QStringList out;
        for (const auto& v : data["merged"].toArray())
            out.append(v.toString());
        return out;
    }
    // The widths the file records, from A on: exactly the widths set.
    std::vector<double> widths() const {
        std::vector<double> out;
        const QJsonObject widths = data["widths"].toObject();
        // Stops at the first letter without a width. A width set past the last expected column
        // lengthens the list, so comparing the whole vector also checks how many columns were
        // sized.
        for (char c = 'A'; widths.contains(QString(QChar(c))); ++c)
            out.push_back(widths[QString(QChar(c))].toDouble());
        return out;
    }
};

void expect_title_style(const Sheet& sheet) {
    const QJsonObject a1 = sheet.cell("A1");
    EXPECT_EQ(a1["fill"].toString(), "FF366092");
    EXPECT_EQ(a1["font"].toObject()["name"].toString(), QStringLiteral("微软雅黑"));
    EXPECT_EQ(a1["font"].toObject()["size"].toDouble(), 14);
    EXPECT_TRUE(a1["font"].toObject()["bold"].toBool());
    EXPECT_EQ(a1["font"].toObject()["colour"].toString(), "FFFFFFFF");
    EXPECT_EQ(a1["horizontal"].toString(), "center");
    EXPECT_EQ(a1["vertical"].toString(), "center");
    EXPECT_EQ(sheet.data["row1_height"].toDouble(), 25);
}

void expect_header_style(const Sheet& sheet, const QString& address) {
    const QJsonObject cell = sheet.cell(address);
    EXPECT_EQ(cell["fill"].toString(), "FFBDD7EE") << address.toStdString();
    EXPECT_EQ(cell["font"].toObject()["name"].toString(), QStringLiteral("微软雅黑"));
    EXPECT_EQ(cell["font"].toObject()["size"].toDouble(), 11);
    EXPECT_TRUE(cell["font"].toObject()["bold"].toBool());
    EXPECT_EQ(cell["horizontal"].toString(), "center");
    EXPECT_EQ(cell["vertical"].toString(), "center");
}

class ValidationWorkbook : public testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

// The run has two counted draws. Each fills six rows of the detail sheet, from 30期 with three
// codes to 300期 with four: rows 4 to 9 for the newer issue, 10 to 15 for the older. With the three
// rows above them the sheet ends at 15.
TEST_F(ValidationWorkbook, WithColdDigits) {
    const QString file = path(QStringLiteral("历史验证结果_3D_3期.xlsx"));
    write_validation_workbook(hand_worked_run(LotteryKind::D3, 3, true), file);
    const QJsonArray sheets = read_back(file);
    ASSERT_EQ(sheets.size(), 2);

    const Sheet detail{sheets[0].toObject()};
    EXPECT_EQ(detail.data["title"].toString(), QStringLiteral("逐期验证结果"));
    EXPECT_EQ(detail.merged(), (QStringList{"A1:J1", "A2:P2"}));
    EXPECT_EQ(detail.text("A1"), QStringLiteral("3D历史验证结果"));
    expect_title_style(detail);
    EXPECT_EQ(detail.text("A2"), QStringLiteral("验证时间：2024-05-06 07:08:09"));
    EXPECT_TRUE(detail.fill("A2").isEmpty());
    EXPECT_EQ(detail.row_texts(3, 'A', 'N'),
              (QStringList{"期号", "开奖号码", "分析期数", "码数", "百位热码", "十位热码", "个位热码", "热码组合",
                           "热码命中", "百位冷码", "十位冷码", "个位冷码", "冷码组合", "冷码命中"}));
    for (QChar c : QStringLiteral("AINM"))
        expect_header_style(detail, c + QStringLiteral("3"));
    // Two counted draws × three periods × two modes.
    EXPECT_EQ(detail.data["max_row"].toInt(), 15);
    // Nothing right of the table (the merged row 2 reaches further, but holds only A2).
    EXPECT_FALSE(detail.data["cells"].toObject().contains("O3"));
    EXPECT_FALSE(detail.data["cells"].toObject().contains("O4"));

    // The issue is a number here, unlike the drawn digits beside it, which are text.
    EXPECT_EQ(detail.value("A4").toDouble(), 2024012);
    EXPECT_EQ(detail.cell("A4")["type"].toString(), "n");
    // A hit needs the digit of each position in that position's selection. For 523, 5 is in 531, 2
    // in 204 and 3 in 683, so hot hits. Cold misses, because 5 is not in 809, although 3 is in
    // 398.
    EXPECT_EQ(detail.row_texts(4, 'B', 'N'), (QStringList{"523", "30期", "3码", "531", "204", "683", "531/204/683",
                                                          "命中", "809", "104", "398", "809/104/398", "未命中"}));
    EXPECT_EQ(detail.row_texts(9, 'C', 'I'),
              (QStringList{"300期", "4码", "5318", "2041", "6839", "5318/2041/6839", "命中"}));
    EXPECT_EQ(detail.value("A10").toDouble(), 2024011);
    EXPECT_EQ(detail.row_texts(10, 'E', 'N'),
              (QStringList{"315", "024", "689", "315/024/689", "未命中", "580", "102", "398", "580/102/398", "命中"}));
    // Fills: hot columns by the hot verdict, cold columns by the cold verdict.
    for (QChar c : QStringLiteral("ABCDEFGHI")) {
        // A miss has the same fill on both sides, FFFFC7CE; a hot hit is FFC6EFCE and a cold hit
        // FF9BC2E6. Row 4 is a hot hit with a cold miss and row 10 the reverse, which covers the
        // four cases.
        EXPECT_EQ(detail.fill(c + QStringLiteral("4")), "FFC6EFCE");
        EXPECT_EQ(detail.fill(c + QStringLiteral("10")), "FFFFC7CE");
    }
    for (QChar c : QStringLiteral("JKLMN")) {
        EXPECT_EQ(detail.fill(c + QStringLiteral("4")), "FFFFC7CE");
        EXPECT_EQ(detail.fill(c + QStringLiteral("10")), "FF9BC2E6");
    }
    EXPECT_FALSE(detail.cell("E4")["font"].toObject()["bold"].toBool());
    EXPECT_NE(detail.cell("E4")["font"].toObject()["name"].toString(), QStringLiteral("微软雅黑"));
    EXPECT_EQ(detail.widths(), (std::vector<double>{12, 12, 12, 10, 15, 15, 15, 25, 12, 15, 15, 15, 25, 12}));

    const Sheet summary{sheets[1].toObject()};
    EXPECT_EQ(summary.data["title"].toString(), QStringLiteral("统计汇总"));
    EXPECT_EQ(summary.merged(), QStringList{"A1:E1"});
    EXPECT_EQ(summary.text("A1"), QStringLiteral("3D历史验证统计汇总"));
    expect_title_style(summary);
    EXPECT_EQ(summary.row_texts(2, 'A', 'F'),
              (QStringList{"类型", "码数", "分析期数", "命中期数", "总验证期数", "命中率"}));
    expect_header_style(summary, "F2");
    // Row 4 of the detail sheet hits and row 10 misses, so three codes over 30期 have 1 hit of 2,
    // or 50.00%.
    EXPECT_EQ(summary.row_texts(3, 'A', 'C'), (QStringList{"热码", "3码", "30期"}));
    EXPECT_EQ(summary.value("D3").toDouble(), 1);
    EXPECT_EQ(summary.value("E3").toDouble(), 2);
    EXPECT_EQ(summary.text("F3"), "50.00%");
    EXPECT_EQ(summary.row_texts(8, 'A', 'C'), (QStringList{"热码", "4码", "300期"}));
    EXPECT_EQ(summary.text("F8"), "100.00%");
    // The six hot rows fill 3 to 8, row 9 stays empty as a separator, and the six cold rows take
    // 10 to 15.
    EXPECT_FALSE(summary.data["cells"].toObject().contains("A9"));
    EXPECT_EQ(summary.row_texts(10, 'A', 'C'), (QStringList{"冷码", "3码", "30期"}));
    EXPECT_EQ(summary.row_texts(15, 'A', 'C'), (QStringList{"冷码", "4码", "300期"}));
    EXPECT_EQ(summary.text("F15"), "50.00%");
    EXPECT_EQ(summary.data["max_row"].toInt(), 15);
    EXPECT_TRUE(summary.fill("A3").isEmpty());
    EXPECT_EQ(summary.widths(), (std::vector<double>{10, 12, 12, 12, 12, 12}));
}

// Without cold digits the detail table ends at I, and the summary drops its type column. Its other
// columns move one to the left, so the rate is in E, not F.
TEST_F(ValidationWorkbook, WithoutColdDigitsP5ShowsThreePositions) {
    const QString file = path(QStringLiteral("p5.xlsx"));
    write_validation_workbook(hand_worked_run(LotteryKind::P5, 12, false), file);
    const QJsonArray sheets = read_back(file);
    ASSERT_EQ(sheets.size(), 2);

    const Sheet detail{sheets[0].toObject()};
    EXPECT_EQ(detail.merged(), (QStringList{"A1:J1", "A2:J2"}));
    EXPECT_EQ(detail.text("A1"), QStringLiteral("P5历史验证结果"));
    EXPECT_EQ(detail.row_texts(3, 'A', 'I'), (QStringList{"期号", "开奖号码", "分析期数", "码数", "百位热码",
                                                          "十位热码", "个位热码", "热码组合", "是否命中"}));
    EXPECT_FALSE(detail.data["cells"].toObject().contains("J3"));
    EXPECT_FALSE(detail.data["cells"].toObject().contains("J4"));
    EXPECT_EQ(detail.data["max_row"].toInt(), 15);
    // The drawn 523 lies in every shown selection, yet 第四位 missed.
    EXPECT_EQ(detail.row_texts(4, 'B', 'I'),
              (QStringList{"523", "30期", "3码", "531", "204", "683", "531/204/683", "未命中"}));
    EXPECT_EQ(detail.fill("I4"), "FFFFC7CE");
    EXPECT_EQ(detail.widths(), (std::vector<double>{12, 12, 12, 10, 15, 15, 15, 25, 12}));

    const Sheet summary{sheets[1].toObject()};
    EXPECT_EQ(summary.merged(), QStringList{"A1:D1"});
    EXPECT_EQ(summary.row_texts(2, 'A', 'E'), (QStringList{"码数", "分析期数", "命中期数", "总验证期数", "命中率"}));
    EXPECT_EQ(summary.row_texts(3, 'A', 'B'), (QStringList{"3码", "30期"}));
    // The hit that the three-digit run has in this row is lost to the positions without a column,
    // so the rate falls to 0.
    EXPECT_EQ(summary.text("E3"), "0.00%");
    EXPECT_EQ(summary.row_texts(8, 'A', 'B'), (QStringList{"4码", "300期"}));
    EXPECT_EQ(summary.value("C8").toDouble(), 1);
    EXPECT_EQ(summary.value("D8").toDouble(), 2);
    EXPECT_EQ(summary.text("E8"), "50.00%");
    EXPECT_EQ(summary.data["max_row"].toInt(), 8);
    EXPECT_EQ(summary.widths(), (std::vector<double>{12, 12, 12, 12, 12}));
}

TEST_F(ValidationWorkbook, NoCountedDrawGivesHeadingsAndZeroRates) {
    const QString file = path(QStringLiteral("empty.xlsx"));
    ValidationRun run = hand_worked_run(LotteryKind::D3, 12, false);
    // Validating over 0 periods yields results with no draw; the kind and timestamp of the
    // hand-worked run stay.
    run.results = perform_historical_validation(test::hand_worked_table(LotteryKind::D3), LotteryKind::D3, 0, false);
    write_validation_workbook(run, file);
    const QJsonArray sheets = read_back(file);
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[0].toObject()["max_row"].toInt(), 3);
    const Sheet summary{sheets[1].toObject()};
    EXPECT_EQ(summary.value("C3").toDouble(), 0);
    EXPECT_EQ(summary.value("D3").toDouble(), 0);
    // The summary still lists its rows, and a rate over a total of 0 must read 0.00%, not the
    // outcome of 0 / 0.
    EXPECT_EQ(summary.text("E3"), "0.00%");
}

TEST_F(ValidationWorkbook, LeadingZerosAndWideValuesStayText) {
    ValidationRun run;
    run.timestamp = QStringLiteral("2024-05-06 07:08:09");
    DrawValidation draw;
    draw.issue = 2024001;
    // The digits must show as 057. As a number the cell would hold 57, and text() would return an
    // empty string for it.
    draw.codes = DrawDigits{{0, 5, 7}, 3};
    draw.validations = DrawValidations(3, false);
    // The same selection goes to each of the three periods and positions. Three codes take the
    // first three values, 0, 1000 and -3, joined without separators to 01000-3; four codes add the
    // 7. Row 4 holds three codes and row 5 four, since the modes alternate within a period.
    for (int w = 0; w < 3; ++w)
        for (int p = 0; p < 3; ++p)
            draw.validations.set_selection(SelectionKind::Hot, w, p, DigitSelection{{0, 1000, -3, 7}, 4});
    run.results.results.push_back(draw);
    const QString file = path(QStringLiteral("zeros.xlsx"));
    write_validation_workbook(run, file);
    const Sheet detail{read_back(file)[0].toObject()};
    EXPECT_EQ(detail.text("B4"), "057");
    EXPECT_EQ(detail.text("E4"), "01000-3");
    EXPECT_EQ(detail.text("E5"), "01000-37");
}

TEST_F(ValidationWorkbook, ReplacesAnExistingFile) {
    const QString file = path(QStringLiteral("again.xlsx"));
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("not a workbook");
    // Closing flushes the buffered text now, so it cannot land on the workbook afterwards.
    old.close();
    write_validation_workbook(hand_worked_run(LotteryKind::D3, 3, false), file);
    EXPECT_EQ(read_back(file).size(), 2);
}

// Root ignores permission bits, so an unwritable place is made with a regular file where
// a directory should be.
TEST_F(ValidationWorkbook, UnwritablePathFailsAndLeavesNoFile) {
    QFile blocker(path(QStringLiteral("not_a_directory")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString file = path(QStringLiteral("not_a_directory/result.xlsx"));
    try {
        write_validation_workbook(hand_worked_run(LotteryKind::D3, 3, true), file);
        ADD_FAILURE() << "no failure";
    } catch (const CompassError& error) {
        // The message must name the path, which is why the error is caught and not just expected.
        EXPECT_TRUE(error.description().contains(file)) << error.description().toStdString();
    }
    EXPECT_FALSE(QFile::exists(file));
    // The blocker is the one file left; hidden files are listed too, so a temporary one would
    // show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"not_a_directory"});
}

// The workbook is complete before it takes the target's place: when that last step fails
// (here the target is a directory) nothing is left behind.
TEST_F(ValidationWorkbook, FailedReplacementLeavesNoPartialFile) {
    // ASSERT, because without the directory in the way the write could succeed and the test would
    // prove nothing.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.xlsx")));
    EXPECT_THROW(write_validation_workbook(hand_worked_run(LotteryKind::D3, 3, true), path("taken.xlsx")),
                 CompassError);
    // The filter leaves directories out, so taken.xlsx itself does not count, but a leftover
    // temporary file would, hidden or not.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(QFileInfo(path("taken.xlsx")).isDir());
}

}  // namespace
}  // namespace dc
