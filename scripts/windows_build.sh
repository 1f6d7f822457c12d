#!/usr/bin/env bash
# Cross-builds the window, the command-line tool and the tests for 64-bit Windows in
# build-windows/ (preset windows, every warning an error), after making or reusing the
# Windows libraries (scripts/windows_toolchain.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/windows_env.sh"
cd "$root"
cmake --preset windows >/dev/null
cmake --build --preset windows --parallel "${JOBS:-$(nproc)}" "$@"
