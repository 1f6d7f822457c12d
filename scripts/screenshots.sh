#!/usr/bin/env bash
# Renders the README's pictures into docs/ on a virtual display (needs xvfb).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
bash "$root/scripts/build.sh" >/dev/null
xvfb-run -a -s "-screen 0 1920x1200x24" "$build_dir/tools/doc_screenshots" "$root/docs"
