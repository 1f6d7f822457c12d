#!/usr/bin/env bash
# Installs, builds, starts the demo draw server on loopback and opens the app on it.
# The server stops when the app closes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
bash "$root/scripts/install_deps.sh"
bash "$root/scripts/build.sh"

port_file=$(mktemp)
"$build_dir/tools/demo_draw_server" --port 0 --port-file "$port_file" &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; rm -f "$port_file"' EXIT
for _ in $(seq 100); do [ -s "$port_file" ] && break; sleep 0.05; done
[ -s "$port_file" ] || { echo "demo draw server did not start" >&2; exit 1; }

DIGIT_COMPASS_SERVER_URL="http://127.0.0.1:$(cat "$port_file")" "$build_dir/src/digit_compass"
