/*
 * Checks that the importer reads draws out of XLSX workbooks or refuses them with an exact
 * message. Most workbooks are built in memory from XML fragments; one is written by openpyxl in a
 * separate Python process. The bytes go through import_draws or import_draw_file, and the
 * resulting table is compared as the strings draws_of makes. The tests on inflated size call
 * read_first_sheet directly, because it takes the size limit as an argument.
 */
#include "common/compass_error.h"
#include "draws/import/draw_import.h"
#include "draws/import/xlsx_workbook.h"
#include "import_fixture.h"
#include "support/host_python.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dc {
namespace {

using test::draws_of;
using test::workbook_of;
using test::WorkbookParts;

// Must stay above date_styles, which is built from it: globals of one file are initialised in the
// order they are written.
const QByteArray main_namespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// Cell style 1 shows a built-in date, style 2 a date format of the workbook's own.
const QByteArray date_styles =
    "<?xml version=\"1.0\"?><styleSheet xmlns=\"" + main_namespace +
    "\"><numFmts count=\"1\"><numFmt numFmtId=\"176\" "
    "formatCode=\"yyyy&quot;年&quot;m&quot;月&quot;d&quot;日&quot;;@\"/>"
    "</numFmts><cellStyleXfs count=\"1\"><xf numFmtId=\"14\"/></cellStyleXfs>"
    "<cellXfs count=\"3\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"176\"/></cellXfs>"
    "<dxfs count=\"1\"><dxf><numFmt numFmtId=\"0\" formatCode=\"yyyy\"/></dxf></dxfs></styleSheet>";

// The text goes into the XML unescaped, so it must not contain markup characters such as & or <.
QByteArray inline_cell(const char* reference, const char* text) {
    return QByteArray("<c r=\"") + reference + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}

// A case expects either draws or a refusal, and the unused one stays empty.
struct WorkbookCase {
    const char* name;
    LotteryKind kind;
    QByteArray bytes;
    QStringList draws;  // empty when the workbook must be refused
    QString refusal = {};
};

// Date cells hold day numbers. Counted from 1900, 46023 is 2026-01-01 and 46024 the day after;
// counted from 1904 the same day is 1462 less, 46023 - 1462 = 44561, which is what the date1904
// case stores.
std::vector<WorkbookCase> workbook_cases() {
    // In the styles part a cell's s attribute is a zero-based index into cellXfs: s="1" leads to
    // format 14 and s="2" to the workbook's own format 176. The entries under cellStyleXfs and
    // dxfs are decoys; taking formats from there would make unstyled numbers, such as the issue,
    // look like dates.
    const auto d3 = LotteryKind::D3;
    const auto p5 = LotteryKind::P5;
    // Some cases hide a trap. The rich text header joins its runs to 开奖号码 and must leave out the
    // phonetic text in rPh. In the case with gaps, column B is missing and the last cell has no
    // reference, so it follows C1 as D1; its draw comes from the stored value 9-4-8, not from the
    // formula. The exponent form 2.026001E6 must read as issue 2026001.
    return {
        {"shared strings, a rich text header",
         d3,
         workbook_of({"<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
                      "<c r=\"C1\" t=\"s\"><v>2</v></c></row>"
                      "<row r=\"2\"><c r=\"A2\"><v>2026001</v></c><c r=\"B2\" t=\"s\"><v>3</v></c>"
                      "<c r=\"C2\" t=\"s\"><v>4</v></c></row>",
                      "<si><t>期号</t></si><si><t>开奖日期</t></si>"
                      "<si><r><t>开奖</t></r><r><rPr><b/></rPr><t>号码</t></r><rPh sb=\"0\" "
                      "eb=\"2\"><t>かいしょう</t></rPh></si>"
                      "<si><t>2026-01-01</t></si><si><t xml:space=\"preserve\"> 9 4 8 </t></si>"}),
         {"2026001|2026-01-01|9 4 8"}},
        {"inline strings, numbers, built-in dates",
         p5,
         workbook_of({"<row r=\"1\">" + inline_cell("A1", "期号") + inline_cell("B1", "开奖日期") +
                          inline_cell("C1", "万位") + inline_cell("D1", "千位") + inline_cell("E1", "百位") +
                          inline_cell("F1", "十位") + inline_cell("G1", "个位") +
                          "</row><row r=\"2\"><c r=\"A2\"><v>2026002</v></c><c r=\"B2\" s=\"1\"><v>46024</v></c>"
                          "<c r=\"C2\"><v>1</v></c><c r=\"D2\"><v>2</v></c><c r=\"E2\"><v>3</v></c>"
                          "<c r=\"F2\"><v>4</v></c><c r=\"G2\"><v>5</v></c></row>"
                          "<row r=\"3\"><c r=\"A3\"><v>2026001</v></c><c r=\"B3\" s=\"1\"><v>46023</v></c>"
                          "<c r=\"C3\"><v>9</v></c><c r=\"D3\"><v>4</v></c><c r=\"E3\"><v>8</v></c>"
                          "<c r=\"F3\"><v>1</v></c><c r=\"G3\"><v>2</v></c></row>",
                      {},
                      date_styles}),
         {"2026002|2026-01-02|1 2 3 4 5", "2026001|2026-01-01|9 4 8 1 2"}},
        {"no header, gaps, formula text, a number in exponent form, a date format of its own",
         d3,
         workbook_of({"<row><c r=\"A1\"><v>2.026001E6</v></c><c r=\"C1\" s=\"2\"><v>46023</v></c>"
                      "<c t=\"str\"><f>TEXT(1,\"0\")</f><v>9-4-8</v></c></row>",
                      {},
                      date_styles}),
         {"2026001|2026-01-01|9 4 8"}},
        {"dates counted from 1904",
         d3,
         workbook_of({"<row><c><v>2026001</v></c><c s=\"1\"><v>44561</v></c><c><v>9</v></c><c><v>4</v></c>"
                      "<c><v>8</v></c></row>",
                      {},
                      date_styles,
                      true}),
         {"2026001|2026-01-01|9 4 8"}},
        {"five digits a draw for 3D",
         d3,
         workbook_of({"<row>" + inline_cell("A1", "期号") + inline_cell("B1", "开奖号码") +
                      "</row><row><c><v>2026001</v></c>" + inline_cell("B2", "9 4 8 1 2") + "</row>"}),
         {},
         "文件看起来是P5数据（每期5个号码），不是3D数据"},
        {"not a zip archive behind the zip signature",
         d3,
         QByteArray("PK\x03\x04", 4) + QByteArray(200, 'x'),
         {},
         "无法读取XLSX工作簿：Not a zip archive"},
        {"a zip archive that is no workbook",
         d3,
         test::zip_of({{"readme.txt", "2026001,9,4,8"}}),
         {},
         "无法读取XLSX工作簿：缺少xl/workbook.xml"},
        {"a sheet of broken XML",
         d3,
         workbook_of({"<row><c><v>2026001</v></row>"}),
         {},
         "无法读取XLSX工作簿：xl/worksheets/sheet1.xml：Opening and ending tag mismatch."},
        {"a sheet without draws",
         d3,
         workbook_of({"<row>" + inline_cell("A1", "期号") + "</row>"}),
         {},
         "文件中没有可用的开奖记录"},
    };
}

TEST(XlsxImportTest, ReadsOrRefusesEachWorkbook) {
    for (const WorkbookCase& c : workbook_cases()) {
        SCOPED_TRACE(c.name);
        try {
            const DrawTable table = import_draws(c.bytes, c.kind);
            EXPECT_EQ(draws_of(table), c.draws);
        } catch (const CompassError& error) {
            // A case that should have given draws fails here, and the output shows why the
            // importer refused it.
            EXPECT_TRUE(c.draws.isEmpty()) << "refused: " << error.description().toStdString();
            EXPECT_EQ(error.description(), c.refusal);
        }
    }
}

// Three things could mislead a reader here: the first listed sheet has sheetId 2, its relationship
// comes second, and a file named sheet1.xml belongs to the other sheet. The relationship prefix is
// also rel instead of the usual r, so it has to be resolved through its namespace.
TEST(XlsxImportTest, FirstSheetIsTheWorkbooksFirstNotSheetOne) {
    const QByteArray relations = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const auto sheet = [&](const QByteArray& rows) {
        return "<worksheet xmlns=\"" + main_namespace + "\"><sheetData>" + rows + "</sheetData></worksheet>";
    };
    // The target of rId7 starts with a slash, so it counts from the archive's root, and its ".."
    // has to be resolved to reach xl/worksheets/draws.xml.
    const QByteArray workbook = test::zip_of({
        {"xl/workbook.xml", "<workbook xmlns=\"" + main_namespace + "\" xmlns:rel=\"" + relations +
                                "\"><sheets><sheet name=\"新\" sheetId=\"2\" rel:id=\"rId7\"/>"
                                "<sheet name=\"旧\" sheetId=\"1\" rel:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId7\" Target=\"/xl/worksheets/../worksheets/draws.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", sheet("<row><c><v>2020001</v></c><c><v>111</v></c></row>")},
        {"xl/worksheets/draws.xml", sheet("<row><c><v>2026001</v></c><c><v>948</v></c></row>")},
    });
    // Reading the wrong sheet would give issue 2020001 with digits 1 1 1. The middle field is
    // empty because the row has no date, and the single cell 948 is split into three digits.
    EXPECT_EQ(draws_of(import_draws(workbook, LotteryKind::P3)), QStringList{"2026001||9 4 8"});
}

TEST(XlsxImportTest, PartThatInflatesPastTheLimitIsRefused) {
    // A zip bomb's shape: a few kilobytes that inflate far past the limit.
    const QByteArray bomb = workbook_of({QByteArray(1 << 20, ' ')});
    try {
        read_first_sheet(bomb, 64 * 1024);
        ADD_FAILURE() << "the sheet was inflated";
    } catch (const CompassError& error) {
        // Only the start is compared, up to where the message goes on to state the limit.
        EXPECT_TRUE(
            error.description().startsWith(QStringLiteral("无法读取XLSX工作簿：xl/worksheets/sheet1.xml解压后大于")))
            << error.description().toStdString();
    }
}

// The archive with the uncompressed size of entry `name` set to `size`, in its local
// header and in the central directory, as a crafted file would lie about it.
QByteArray with_stated_size(QByteArray zip, const QByteArray& name, quint32 size) {
    // Zip headers store numbers with the low byte first, so 1024 (0x00000400) is written as 00 04
    // 00 00. The archive was passed by value, so the caller's copy keeps its real size.
    const auto put = [&zip](qsizetype at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            zip[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    // Visits each place where the signature occurs and patches it only if the entry's name stands
    // at the expected offset. Other entries keep their sizes, and the search resumes just past the
    // four signature bytes.
    const auto patch = [&](const QByteArray& signature, qsizetype size_at, qsizetype name_at) {
        for (qsizetype at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 4))
            if (zip.mid(at + name_at, name.size()) == name)
                put(at + size_at, size);
    };
    patch(QByteArray("PK\x03\x04", 4), 22, 30);  // local header: size at 22, name at 30
    patch(QByteArray("PK\x01\x02", 4), 24, 46);  // central directory: size at 24, name at 46
    return zip;
}

// The directory may understate what a part inflates to: the bytes are counted as they
// come, so the part is refused for its size, not for the XML it was cut short in.
TEST(XlsxImportTest, PartLargerThanItsDirectorySaysIsRefusedForItsSize) {
    // The sheet holds 2 << 20 spaces, twice the limit of 1 << 20, while both headers claim 1024
    // bytes. A check of the stated size alone would let it through.
    const QByteArray workbook =
        with_stated_size(workbook_of({QByteArray(2 << 20, ' ')}), "xl/worksheets/sheet1.xml", 1024);
    try {
        read_first_sheet(workbook, 1 << 20);
        ADD_FAILURE() << "the sheet was inflated";
    } catch (const CompassError& error) {
        // The whole message is compared: stopping at the limit leaves the XML unfinished, and a
        // parse error reported from that would hide the real cause.
        EXPECT_EQ(error.description(), QStringLiteral("无法读取XLSX工作簿：xl/worksheets/sheet1.xml解压后大于1 MiB"));
    }
}

// A workbook as a spreadsheet program writes it, by openpyxl: shared strings, dates in
// date cells, numbers, a header of English names.
TEST(XlsxImportTest, ReadsAWorkbookThatOpenpyxlWrote) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("draws.xlsx"));
    // The second row's date carries a time of 21:15, which must be dropped to give plain
    // 2026-01-01. The extra sheet comes second and must not add rows.
    const QString script = QStringLiteral(
        "import datetime, sys, openpyxl\n"
        "book = openpyxl.Workbook()\n"
        "sheet = book.active\n"
        "sheet.append(['Issue', 'Date', 'Numbers'])\n"
        "sheet.append([2026002, datetime.date(2026, 1, 2), '1 2 3 4 5'])\n"
        "sheet.append([2026001, datetime.datetime(2026, 1, 1, 21, 15), '9 4 8 1 2'])\n"
        "book.create_sheet('other').append(['no', 'draws'])\n"
        "book.save(sys.argv[1])\n");
    // With -c, Python puts the first argument after the script into sys.argv[1], which is where
    // the script saves the book.
    const test::PythonRun python = test::run_host_python({QStringLiteral("-c"), script, test::host_path(path)});
    // If Python fails there is no file to import, so the test stops here and shows Python's error
    // output.
    ASSERT_TRUE(python.succeeded) << python.err.toStdString();
    EXPECT_EQ(draws_of(import_draw_file(path, LotteryKind::P5)),
              (QStringList{"2026002|2026-01-02|1 2 3 4 5", "2026001|2026-01-01|9 4 8 1 2"}));
}

}  // namespace
}  // namespace dc
