#include "demo_feed.h"

#include <charconv>
#include <chrono>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace demo {
namespace {

namespace chr = std::chrono;

// splitmix64: tiny and fully specified. The standard distributions are not
// (their output differs between standard libraries), and a demo history that
// changes with the toolchain would break tests that compare against it.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, n) by multiply-shift; the bias is far below anything a
    // demo could show.
    int below(std::uint32_t n) { return static_cast<int>(((next() >> 32) * n) >> 32); }
    int digit() { return below(10); }
    // Uniform in [0, 1); plain IEEE arithmetic only, so it is portable too.
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

private:
    std::uint64_t state_;
};

// Independent streams per purpose, so that adding a field to one kind does
// not reshuffle the drawn digits of another.
Random stream(std::uint64_t seed, std::uint64_t salt) {
    Random mixer(seed ^ salt);
    return Random(mixer.next());
}

constexpr std::uint64_t digits_3d_salt = 0x3D3D3D3D00000001ull;
constexpr std::uint64_t extras_3d_salt = 0x3D3D3D3D00000002ull;
// P5's first three digits are P3's draw, as in the real games, so both kinds
// read one digit stream.
constexpr std::uint64_t digits_perm_salt = 0x5050505000000001ull;
constexpr std::uint64_t extras_p3_salt = 0x5050505000000003ull;
constexpr std::uint64_t extras_p5_salt = 0x5050505000000005ull;

constexpr chr::year first_year{2004};
constexpr chr::year last_year{2026};
constexpr chr::sys_days first_3d_draw{first_year / 1 / 1};
// The permutation games started late in their first year.
constexpr chr::sys_days first_perm_draw{first_year / 12 / 1};
constexpr chr::sys_days last_draw{last_year / 12 / 14};

// Lunar New Year's Day (month, day) for 2004 to 2026.
constexpr int spring_festival[][2] = {
    {1, 22}, {2, 9},  {1, 29}, {2, 18}, {2, 7},  {1, 26}, {2, 14}, {2, 3},  {1, 23}, {2, 10}, {1, 31}, {2, 19},
    {2, 8},  {1, 28}, {2, 16}, {2, 5},  {1, 25}, {2, 12}, {2, 1},  {1, 22}, {2, 10}, {1, 29}, {2, 17},
};
static_assert(std::size(spring_festival) == 2026 - 2004 + 1);

// The draws pause from New Year's Eve to the sixth day of the new year.
bool in_festival_pause(chr::sys_days day) {
    const chr::year year = chr::year_month_day{day}.year();
    if (year < first_year || year > last_year)
        return false;
    const auto& md = spring_festival[static_cast<int>(year) - static_cast<int>(first_year)];
    const chr::sys_days new_year{year / md[0] / md[1]};
    return day >= new_year - chr::days{1} && day <= new_year + chr::days{5};
}

struct DrawDay {
    std::int64_t issue;
    chr::year_month_day date;
    double era;  // 0 at the start of the demo period, 1 at its end
};

std::vector<DrawDay> draw_calendar(chr::sys_days first) {
    const double span = static_cast<double>((last_draw - first_3d_draw).count());
    std::vector<DrawDay> days;
    days.reserve(static_cast<std::size_t>((last_draw - first).count()) + 1);
    int year = 0;
    int sequence = 0;
    for (chr::sys_days day = first; day <= last_draw; day += chr::days{1}) {
        if (in_festival_pause(day))
            continue;
        const chr::year_month_day date{day};
        if (static_cast<int>(date.year()) != year) {
            year = static_cast<int>(date.year());
            sequence = 0;
        }
        ++sequence;
        const double era = static_cast<double>((day - first_3d_draw).count()) / span;
        days.push_back({std::int64_t{year} * 1000 + sequence, date, era});
    }
    return days;
}

// Appends whitespace-separated fields, one line per draw.
class LineWriter {
public:
    explicit LineWriter(std::string& out) : out_(out) {}

    LineWriter& number(std::int64_t value) {
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        return text(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
    }

    LineWriter& date(const chr::year_month_day& date) {
        const int y = static_cast<int>(date.year());
        const unsigned m = static_cast<unsigned>(date.month());
        const unsigned d = static_cast<unsigned>(date.day());
        const char text_form[] = {char('0' + y / 1000),
                                  char('0' + y / 100 % 10),
                                  char('0' + y / 10 % 10),
                                  char('0' + y % 10),
                                  '-',
                                  char('0' + m / 10),
                                  char('0' + m % 10),
                                  '-',
                                  char('0' + d / 10),
                                  char('0' + d % 10)};
        return text(std::string_view(text_form, sizeof text_form));
    }

    LineWriter& text(std::string_view field) {
        if (!at_line_start_)
            out_ += ' ';
        out_ += field;
        at_line_start_ = false;
        return *this;
    }

    void end_line() {
        out_ += '\n';
        at_line_start_ = true;
    }

private:
    std::string& out_;
    bool at_line_start_ = true;
};

// Sales grew over the years; a single day varies by ±15 %.
struct SalesTrend {
    double first_day_yuan;
    double last_day_yuan;
};

// Number of 2-yuan bets sold for one draw.
std::int64_t bets_sold(Random& random, const SalesTrend& trend, double era) {
    const double base = trend.first_day_yuan + (trend.last_day_yuan - trend.first_day_yuan) * era;
    return static_cast<std::int64_t>(base * (0.85 + 0.30 * random.unit()) / 2.0);
}

// Winners of a prize whose odds are `rate` per bet. Players crowd on popular
// numbers, so the count swings far more than the odds alone would make it.
std::int64_t winners(Random& random, std::int64_t bets, double rate) {
    const double u = random.unit();
    const double crowd = 0.2 + 2.3 * u * u;
    return static_cast<std::int64_t>(static_cast<double>(bets) * rate * crowd);
}

enum class Shape { group3, group6, triple };

Shape shape_of(int a, int b, int c) {
    if (a == b && b == c)
        return Shape::triple;
    if (a == b || b == c || a == c)
        return Shape::group3;
    return Shape::group6;
}

// Stake total, then the direct/single, group-3 and group-6 winners with their
// fixed prizes; a group prize nobody can win for this number has 0 winners.
void write_three_digit_prizes(LineWriter& line, Random& extras, std::int64_t bets, Shape shape) {
    line.number(bets * 2);
    line.number(winners(extras, bets, 0.5 / 1000)).number(1040);
    const std::int64_t group3 = winners(extras, bets, 0.6 / 1000);
    const std::int64_t group6 = winners(extras, bets, 1.5 / 1000);
    line.number(shape == Shape::group3 ? group3 : 0).number(346);
    line.number(shape == Shape::group6 ? group6 : 0).number(173);
}

std::string feed_3d(std::uint64_t seed) {
    constexpr SalesTrend sales{12'000'000, 52'000'000};
    Random digits = stream(seed, digits_3d_salt);
    Random extras = stream(seed, extras_3d_salt);
    const auto calendar = draw_calendar(first_3d_draw);
    std::string out;
    out.reserve(calendar.size() * 80);
    LineWriter line(out);
    for (const DrawDay& day : calendar) {
        const int a = digits.digit(), b = digits.digit(), c = digits.digit();
        line.number(day.issue).date(day.date).number(a).number(b).number(c);
        line.number(extras.digit()).number(extras.digit()).number(extras.digit());  // trial draw
        line.number(1 + extras.below(4)).number(1 + extras.below(5));               // machine, ball set
        write_three_digit_prizes(line, extras, bets_sold(extras, sales, day.era), shape_of(a, b, c));
        line.end_line();
    }
    return out;
}

std::string feed_permutation(std::uint64_t seed, int digit_count) {
    const bool five = digit_count == 5;
    const SalesTrend sales = five ? SalesTrend{5'000'000, 16'000'000} : SalesTrend{10'000'000, 30'000'000};
    Random digits = stream(seed, digits_perm_salt);
    Random extras = stream(seed, five ? extras_p5_salt : extras_p3_salt);
    const auto calendar = draw_calendar(first_perm_draw);
    std::string out;
    out.reserve(calendar.size() * 64);
    LineWriter line(out);
    for (const DrawDay& day : calendar) {
        int drawn[5];
        for (int& d : drawn)
            d = digits.digit();  // always five, so P3 and P5 stay in step
        line.number(day.issue).date(day.date);
        for (int i = 0; i < digit_count; ++i)
            line.number(drawn[i]);
        const std::int64_t bets = bets_sold(extras, sales, day.era);
        if (five)
            line.number(bets * 2).number(winners(extras, bets, 1.0 / 100'000)).number(100'000);
        else
            write_three_digit_prizes(line, extras, bets, shape_of(drawn[0], drawn[1], drawn[2]));
        line.end_line();
    }
    return out;
}

[[noreturn]] void unknown_kind(std::string_view kind) {
    throw std::invalid_argument("unknown lottery kind: " + std::string(kind));
}

}  // namespace

std::string make_feed(std::string_view kind, std::uint64_t seed) {
    if (kind == "3D")
        return feed_3d(seed);
    if (kind == "P3")
        return feed_permutation(seed, 3);
    if (kind == "P5")
        return feed_permutation(seed, 5);
    unknown_kind(kind);
}

std::string_view feed_path(std::string_view kind) {
    if (kind == "3D")
        return "/3d_asc.txt";
    if (kind == "P3")
        return "/pl3_asc.txt";
    if (kind == "P5")
        return "/pl5_asc.txt";
    unknown_kind(kind);
}

}  // namespace demo
