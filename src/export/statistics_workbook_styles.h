#pragma once

#include "export/xlsx_workbook.h"
#include "stats/digit_class.h"

namespace dc {

// The cell formats of the statistics workbook. Every body cell has a thin border; the
// digit rows of the detail sheet come in three fills, one per digit class.
struct StatisticsWorkbookStyles {
    // One digit row's formats for one digit type.
    struct DigitRow {
        XlsxFormat emphasised;  // 号码 and 类型: 10 pt bold, centred
        XlsxFormat plain;       // 出现次数 and 频率(%): 10 pt, centred
        XlsxFormat remark;      // 说明: 9 pt, left
    };

    XlsxFormat title;        // white 14 pt bold on "366092", centred, no border
    XlsxFormat timestamp;    // 10 pt, no fill, no border
    XlsxFormat header;       // 11 pt bold on "D9E1F2", centred
    XlsxFormat period;       // "{period}期": 11 pt bold, centred
    XlsxFormat combination;  // 11 pt bold red, centred
    XlsxFormat hot_codes;    // 10 pt, left, wrapped
    XlsxFormat position;     // position name: 10 pt bold, centred
    DigitRow hot;            // filled "FFE699"
    DigitRow cold;           // filled "BDD7EE"
    DigitRow other;          // no fill

    // The formats of a digit row of the given class.
    const DigitRow& digit_row(DigitClass digit) const;
};

StatisticsWorkbookStyles make_statistics_workbook_styles(XlsxWorkbook& workbook);

}  // namespace dc
