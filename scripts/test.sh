#!/usr/bin/env bash
# Installs, checks the layout of the code (scripts/check_format.sh), builds with warnings
# as errors, runs clang-tidy over the program's sources (scripts/tidy.sh) and runs every
# test: the plain build's tests, the same tests under the sanitizers
# (scripts/sanitize.sh), the fuzz targets (scripts/fuzz.sh), and the 64-bit Windows build
# with its tests under Wine, its outputs beside the plain build's and its zip and installer
# (scripts/windows_test.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}

source "$root/scripts/stage.sh"

# The tests of the plain build; test presets are read from the source directory.
plain_tests() {
    (cd "$root" && ctest --preset ci --test-dir "$build_dir" -j"$(nproc)")
}

stage "installing dependencies" bash "$root/scripts/install_deps.sh"
# Seconds, against the half hour of what follows.
stage "checking the layout" bash "$root/scripts/check_format.sh"
# Every compiler warning fails this build (preset ci); scripts/run.sh builds without.
stage "building" env BUILD_PRESET=ci bash "$root/scripts/build.sh"
# The program's own sources only, over the build just made: about a minute on four cores
# or more. On fewer its 7 minutes or so (two cores) would take the whole run past its time,
# so there it is left to scripts/tidy.sh by hand (COMPASS_TIDY=1 forces it, 0 skips it), as
# are the tests, benchmarks and tools everywhere (--changed: a branch's changes).
tidy_wanted=${COMPASS_TIDY:-}
if [ -z "$tidy_wanted" ]; then
    if [ "$(nproc)" -ge 4 ]; then tidy_wanted=1; else tidy_wanted=0; fi
fi
if [ "$tidy_wanted" = 1 ]; then
    stage "static checks of src/" env BUILD_DIR="$build_dir" bash "$root/scripts/tidy.sh" "^$root/src/"
else
    echo "test.sh: static checks of src/ left out on $(nproc) cores (COMPASS_TIDY=1 runs them)"
fi
stage "testing" plain_tests
stage "sanitizer builds and tests" bash "$root/scripts/sanitize.sh"
stage "fuzzing" bash "$root/scripts/fuzz.sh"
stage "the Windows build and its tests" env BUILD_DIR="$build_dir" bash "$root/scripts/windows_test.sh"
