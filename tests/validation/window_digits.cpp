#include "window_digits.h"

#include <algorithm>
#include <vector>

namespace dc::test {
namespace {

struct Tally {
    QString digit;
    int count = 0;
};

// Distinct digits in order of first occurrence, each with its count.
std::vector<Tally> tally(const QStringList& values) {
    std::vector<Tally> tallies;
    for (const QString& value : values) {
        auto found = std::find_if(tallies.begin(), tallies.end(), [&](const Tally& t) { return t.digit == value; });
        if (found == tallies.end())
            tallies.push_back({value, 1});
        else
            ++found->count;
    }
    return tallies;
}

template <typename Before>
QStringList select(const QStringList& values, int n, Before before) {
    std::vector<Tally> tallies = tally(values);
    // Stable: among equal counts the first occurrence order, i.e. the most recent, wins.
    std::stable_sort(tallies.begin(), tallies.end(), before);
    QStringList selected;
    for (const Tally& t : tallies) {
        if (selected.size() >= n)
            break;
        selected.append(t.digit);
    }
    return selected;
}

}  // namespace

QStringList window_hot_digits(const QStringList& values, int n) {
    return select(values, n, [](const Tally& a, const Tally& b) { return a.count > b.count; });
}

QStringList window_cold_digits(const QStringList& values, int n) {
    return select(values, n, [](const Tally& a, const Tally& b) { return a.count < b.count; });
}

}  // namespace dc::test
