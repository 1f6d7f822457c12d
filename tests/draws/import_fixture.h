#pragma once

#include "draws/draw_table.h"
#include "support/zip_archive.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace dc::test {

// Each row of an imported table as "issue|date|digits", the digit columns' texts joined
// by spaces: "2026001|2026-01-01|9 4 8". Newest first, as the table holds them.
QStringList draws_of(const DrawTable& table);

// Checks that two tables hold the same draws: the same rows in the same order, the same
// texts of 开奖期号, 开奖日期 and the digit columns, the same digits as numbers.
void expect_same_draws(const DrawTable& actual, const DrawTable& expected);

// The parts of a small XLSX workbook; the sheet's XML is the body of <sheetData>.
struct WorkbookParts {
    QByteArray sheet_data = {};
    QByteArray shared_strings = {};  // the <si> elements, or empty for no shared strings part
    QByteArray styles = {};          // the whole styles part, or empty for none
    bool date1904 = false;
};
QByteArray workbook_of(const WorkbookParts& parts);

}  // namespace dc::test
