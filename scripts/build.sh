#!/usr/bin/env bash
# Configures and builds everything into build/ (or $BUILD_DIR) with a configure preset
# of CMakePresets.json: $BUILD_PRESET, default "default" (RelWithDebInfo); the CI build
# takes "ci", which turns every warning into an error. $BUILD_TYPE overrides the build
# type; further arguments go to cmake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
cmake -S "$root" --preset "${BUILD_PRESET:-default}" -B "$build_dir" ${BUILD_TYPE:+"-DCMAKE_BUILD_TYPE=$BUILD_TYPE"} \
    "$@" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
