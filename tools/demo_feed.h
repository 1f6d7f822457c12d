#pragma once

// Generated draw histories for the bundled demo draw server, the tests and
// the benchmarks. The histories look like real feeds (one draw per line,
// oldest first, whitespace-separated fields) but are made up: the same seed
// always gives the same bytes, on every platform and standard library.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace demo {

// The kinds the demo server serves, in the order the app lists them.
inline constexpr std::array<std::string_view, 3> kinds{"3D", "P3", "P5"};

// The whole feed of `kind` ("3D", "P3" or "P5"): one draw per line, LF line
// ends, ascending issue numbers. Throws std::invalid_argument for any other kind.
std::string make_feed(std::string_view kind, std::uint64_t seed = 2004);

// The path the feed of `kind` is served under, e.g. "/3d_asc.txt".
// Throws std::invalid_argument for an unknown kind.
std::string_view feed_path(std::string_view kind);

}  // namespace demo
