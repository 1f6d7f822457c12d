#include "draws/check/check_steps.h"
#include "draws/issue_calendar.h"

#include <algorithm>
#include <numeric>

namespace dc {
namespace {

// Past this many lines out of place the file is not ordered at all (a CSV may list its
// draws in any order), and one line says so instead of a line for each.
constexpr std::size_t most_listed_out_of_order = 50;

bool same_digits(const DrawRow& a, const DrawRow& b, int positions) {
    for (int i = 0; i < positions; ++i) {
        const DigitCell& x = a.digit(i);
        const DigitCell& y = b.digit(i);
        if (x.state != y.state || (x.has_value() && x.value != y.value))
            return false;
    }
    return true;
}

// The table keeps equal issues next to each other; walked oldest first.
void find_repeated_issues(const DrawTable& table, std::vector<DataFinding>& findings) {
    const std::vector<DrawRow>& rows = table.rows();
    const int positions = position_count(table.kind());
    std::size_t end = rows.size();
    while (end > 0) {
        std::size_t begin = end - 1;
        bool differ = false;
        while (begin > 0 && rows[begin - 1].issue() == rows[end - 1].issue()) {
            --begin;
            differ = differ || !same_digits(rows[begin], rows[end - 1], positions);
        }
        const std::size_t count = end - begin;
        if (count > 1) {
            DataFinding finding{DataFinding::Kind::IssueOrder, {}, rows[begin].issue(), 1};
            finding.text = QStringLiteral("%1期出现%2次").arg(issue_text(finding.issue)).arg(count);
            if (differ)
                finding.text += QStringLiteral("，号码不同");
            findings.push_back(std::move(finding));
        }
        end = begin;
    }
}

template <typename Compare>
bool strictly_monotone(const std::vector<std::size_t>& values, Compare before) {
    return std::adjacent_find(values.begin(), values.end(),
                              [&](std::size_t a, std::size_t b) { return !before(a, b); }) == values.end();
}

// Where each row stood in the file, by the table's order; empty when that is unknown.
std::vector<std::size_t> file_positions(const DrawTable& table) {
    std::vector<std::size_t> positions;
    positions.reserve(table.row_count());
    for (const DrawRow& row : table.rows()) {
        const auto position = table.source_position(row);
        if (!position)
            return {};
        positions.push_back(*position);
    }
    return positions;
}

// The issues in file order, each once: where it first stands (its repeats are reported
// on their own). The table keeps equal issues next to each other.
std::vector<std::int64_t> issues_in_file_order(const DrawTable& table, const std::vector<std::size_t>& positions) {
    std::vector<std::size_t> firsts;
    firsts.reserve(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const bool repeat = i > 0 && table.row(i).issue() == table.row(i - 1).issue();
        if (!repeat)
            firsts.push_back(i);
        else if (positions[i] < positions[firsts.back()])
            firsts.back() = i;
    }
    std::sort(firsts.begin(), firsts.end(), [&](std::size_t a, std::size_t b) { return positions[a] < positions[b]; });
    std::vector<std::int64_t> issues;
    issues.reserve(firsts.size());
    for (std::size_t index : firsts)
        issues.push_back(table.row(index).issue());
    return issues;
}

// Marks the longest run of issues (not necessarily adjacent) that follows the direction:
// the lines outside it are the fewest whose moving would put the file in order.
std::vector<bool> longest_ordered_run(const std::vector<std::int64_t>& issues, bool ascending) {
    const auto before = [ascending](std::int64_t a, std::int64_t b) {
        return ascending ? issue_key(a) < issue_key(b) : issue_key(a) > issue_key(b);
    };
    std::vector<std::size_t> tails;  // tails[k]: the index ending the best run of length k + 1
    std::vector<std::size_t> previous(issues.size(), issues.size());
    for (std::size_t i = 0; i < issues.size(); ++i) {
        const auto place = std::partition_point(tails.begin(), tails.end(),
                                                [&](std::size_t tail) { return before(issues[tail], issues[i]); });
        if (place != tails.begin())
            previous[i] = *(place - 1);
        if (place == tails.end())
            tails.push_back(i);
        else
            *place = i;
    }
    std::vector<bool> in_run(issues.size(), false);
    for (std::size_t i = tails.empty() ? issues.size() : tails.back(); i < issues.size(); i = previous[i])
        in_run[i] = true;
    return in_run;
}

void find_out_of_order(const std::vector<std::int64_t>& issues, std::vector<DataFinding>& findings) {
    if (issues.size() < 2)
        return;
    std::size_t rising = 0;
    for (std::size_t i = 1; i < issues.size(); ++i)
        rising += issue_key(issues[i]) > issue_key(issues[i - 1]) ? 1 : 0;
    // Feeds run oldest first, CSV files saved from lottery sites newest first.
    const bool ascending = 2 * rising >= issues.size() - 1;
    const QString direction = ascending ? QStringLiteral("升序") : QStringLiteral("降序");
    const std::vector<bool> in_run = longest_ordered_run(issues, ascending);
    std::vector<DataFinding> out_of_place;
    for (std::size_t i = 0; i < issues.size(); ++i) {
        if (in_run[i])
            continue;
        DataFinding finding{DataFinding::Kind::IssueOrder, {}, issues[i], 1};
        if (i == 0)
            finding.text = QStringLiteral("%1期在文件开头，不合文件的%2").arg(issue_text(issues[i]), direction);
        else
            finding.text = QStringLiteral("%1期在文件中排在%2期之后，不合文件的%3")
                               .arg(issue_text(issues[i]), issue_text(issues[i - 1]), direction);
        out_of_place.push_back(std::move(finding));
    }
    if (out_of_place.size() > most_listed_out_of_order) {
        DataFinding summary{DataFinding::Kind::IssueOrder, {}, out_of_place.front().issue, out_of_place.size()};
        summary.text =
            QStringLiteral("文件没有按期号排列：%1期的位置不合文件的%2").arg(out_of_place.size()).arg(direction);
        findings.push_back(std::move(summary));
        return;
    }
    findings.insert(findings.end(), std::make_move_iterator(out_of_place.begin()),
                    std::make_move_iterator(out_of_place.end()));
}

}  // namespace

void find_order_problems(const DrawTable& table, std::vector<DataFinding>& findings) {
    const std::vector<std::size_t> positions = file_positions(table);
    // The table holds its rows newest first, so the positions of a file in one direction,
    // which is nearly every file, run strictly the other way round or strictly the same.
    const bool in_order = strictly_monotone(positions, std::less<>()) || strictly_monotone(positions, std::greater<>());
    if (!in_order)
        find_out_of_order(issues_in_file_order(table, positions), findings);
    find_repeated_issues(table, findings);
}

}  // namespace dc
