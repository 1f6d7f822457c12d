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
# The program's own sources only, over the build just made: about 7 minutes on two cores,
# where the whole tree's quarter of an hour would take the run past its time. The tests,
# benchmarks and tools are left to scripts/tidy.sh by hand (--changed: a branch's changes).
stage "static checks of src/" env BUILD_DIR="$build_dir" bash "$root/scripts/tidy.sh" "^$root/src/"
stage "testing" plain_tests
stage "sanitizer builds and tests" bash "$root/scripts/sanitize.sh"
stage "fuzzing" bash "$root/scripts/fuzz.sh"
stage "the Windows build and its tests" env BUILD_DIR="$build_dir" bash "$root/scripts/windows_test.sh"
