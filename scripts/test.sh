#!/usr/bin/env bash
# Installs, builds and runs every test: the plain build's tests, the same tests under
# the sanitizers (scripts/sanitize.sh) and the fuzz targets (scripts/fuzz.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}

# Runs one stage and says how long it took; the first failing stage ends the run.
stage() {
    local name=$1 start=$SECONDS
    shift
    "$@"
    echo "test.sh: $name took $((SECONDS - start)) s"
}

stage "installing dependencies" bash "$root/scripts/install_deps.sh"
stage "building" bash "$root/scripts/build.sh"
stage "testing" ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)"
stage "sanitizer builds and tests" bash "$root/scripts/sanitize.sh"
stage "fuzzing" bash "$root/scripts/fuzz.sh"
