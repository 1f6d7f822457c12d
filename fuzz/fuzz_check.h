#pragma once

#include <cstdio>
#include <cstdlib>

namespace dc::fuzz {

// Stops the run on a broken property: the fuzzer saves the input that broke it.
inline void require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

}  // namespace dc::fuzz
