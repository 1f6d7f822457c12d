#!/usr/bin/env bash
# Builds the tests under the sanitizers and runs them; any finding fails the run.
#   address   every test folder under AddressSanitizer + UndefinedBehaviorSanitizer
#             (preset asan)
#   thread    the folders whose tests start worker threads (posting to the GUI thread,
#             downloads, back-tests), under ThreadSanitizer (preset tsan)
# With no argument both run. Build directories: $ASAN_BUILD_DIR, $TSAN_BUILD_DIR.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
supp=$root/tests/sanitizers
jobs=$(nproc)

# Stop at the first finding; a report that only scrolls by in a log is no check.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$supp/tsan.supp:print_suppressions=0"

# Configures and builds one sanitizer tree from its preset in CMakePresets.json (tests
# only: no benchmarks, no app executable), then runs its tests. The environment above
# also reaches the test listing that the build runs.
run_sanitized() {
    local preset=$1 dir=$2 sanitizers=$3
    local start=$SECONDS
    cmake -S "$root" --preset "$preset" -B "$dir" >/dev/null
    cmake --build "$dir" -j"$jobs"
    echo "sanitize[$sanitizers]: build took $((SECONDS - start)) s"
    start=$SECONDS
    # Test presets are read from the source directory.
    (cd "$root" && ctest --preset "$preset" --test-dir "$dir" -j"$jobs")
    echo "sanitize[$sanitizers]: tests took $((SECONDS - start)) s"
}

modes=("$@")
[ ${#modes[@]} -gt 0 ] || modes=(address thread)
for mode in "${modes[@]}"; do
    case $mode in
        address) run_sanitized asan "${ASAN_BUILD_DIR:-$root/build-asan}" address,undefined ;;
        thread) run_sanitized tsan "${TSAN_BUILD_DIR:-$root/build-tsan}" thread ;;
        *) echo "unknown sanitizer mode: $mode (address or thread)" >&2; exit 2 ;;
    esac
done
