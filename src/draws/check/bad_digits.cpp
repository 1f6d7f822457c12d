#include "draws/check/check_steps.h"
#include "draws/issue_calendar.h"

#include <QStringList>

namespace dc {
namespace {

// What is wrong with one digit, or nothing. "-" is how the feed format writes an empty
// field.
std::optional<QString> digit_problem(const DrawRow& row, int position) {
    const DigitCell& cell = row.digit(position);
    // Nearly every digit is fine; only the others need their text looked at.
    if (cell.has_value() && cell.value >= 0 && cell.value <= 9)
        return std::nullopt;
    const int column = first_digit_column + position;
    const QStringView text = column < row.field_count() ? row.field(column) : QStringView();
    if (text.isEmpty() || text == u"-")
        return QStringLiteral("号码缺失");
    if (!cell.has_value())
        return QStringLiteral("号码“%1”无法识别").arg(text);
    return QStringLiteral("号码%1超出0–9").arg(cell.value);
}

}  // namespace

void find_bad_digits(const DrawTable& table, std::vector<DataFinding>& findings) {
    const QStringList& positions = digit_positions(table.kind());
    for_each_oldest_first(table, [&](const DrawRow& row) {
        QStringList problems;
        for (int position = 0; position < positions.size(); ++position)
            if (auto problem = digit_problem(row, position))
                problems.push_back(positions[position] + u'：' + *problem);
        if (problems.isEmpty())
            return;
        // "2026123期 十位：号码缺失；个位：号码12超出0–9"
        DataFinding finding{DataFinding::Kind::BadDigit, {}, row.issue(), 1};
        finding.text = issue_text(row.issue()) + QStringLiteral("期 ") + problems.join(u'；');
        findings.push_back(std::move(finding));
    });
}

}  // namespace dc
