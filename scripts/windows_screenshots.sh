#!/usr/bin/env bash
# Renders the README's two pictures of the Windows build into docs/: the screenshot tool,
# cross-built, draws the main window and the charts tab of a 3D run under Wine on a
# virtual display, with the window platform of Windows (needs xvfb).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/windows_env.sh"
bash "$root/scripts/windows_build.sh" --target doc_screenshots >/dev/null
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
xvfb-run -a -s "-screen 0 1920x1200x24" "$COMPASS_WINE64" "$root/build-windows/tools/doc_screenshots.exe" \
  "Z:$pictures" >/dev/null
cp "$pictures/main_window.png" "$root/docs/windows_main_window.png"
cp "$pictures/charts_3d.png" "$root/docs/windows_charts_3d.png"
