#pragma once

#include <QString>
#include <QStringView>

namespace dc {

// How a worksheet's number cells read as text, as the spreadsheet shows them in a draw
// file: whole numbers without a fraction or exponent ("2.026001E6" is "2026001"), other
// numbers in their shortest form, and date-formatted numbers as dates.

// The text of a number cell's value; text that is no number is returned as it is.
QString number_text(QStringView value);

// The date of a date-formatted number cell as yyyy-MM-dd, counted in the workbook's date
// system (from 1900, or from 1904 when the workbook says so); nothing when the value is no
// day between 1900 and 9999.
QString serial_date_text(QStringView value, bool date1904);

// Whether a number format shows a date: the built-in formats 14 to 22 and the Chinese
// built-in date formats, or a format code that has a year or a day in it.
bool is_date_format(int format_id, QStringView format_code);

}  // namespace dc
