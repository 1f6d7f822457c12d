#include "app/support/allocator_policy.h"

#include <cstdlib>  // the C library's own headers say whether it is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace dc {

void fix_allocator_thresholds() {
#if defined(__GLIBC__)
    // The ceiling of glibc's adaptive mmap threshold on 64-bit systems, and the trim
    // threshold the rule pairs with it (twice as much).
    constexpr int mmap_threshold = 32 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, mmap_threshold);
    mallopt(M_TRIM_THRESHOLD, 2 * mmap_threshold);
#endif
}

}  // namespace dc
