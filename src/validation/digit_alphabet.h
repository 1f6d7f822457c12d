#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace dc {

// Dense ids for the digit values of a table, so windows count into plain arrays.
// 0 to 9 are their own ids; any other value (the table does not check the range) gets
// the next free id.
class DigitAlphabet {
public:
    DigitAlphabet();

    std::uint32_t id_of(std::int64_t value);
    std::int64_t value(std::uint32_t id) const { return values_[id]; }
    std::size_t size() const { return values_.size(); }
    // Whether every id is its own value: the table holds no value outside 0 to 9.
    bool ids_are_values() const { return others_.empty(); }

private:
    static constexpr int common_digits = 10;
    std::vector<std::int64_t> values_;
    std::unordered_map<std::int64_t, std::uint32_t> others_;
};

}  // namespace dc
