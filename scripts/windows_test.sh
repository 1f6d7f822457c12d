#!/usr/bin/env bash
# The Windows stage of the test command, after the Linux stages (it needs the Linux build
# in build/ for the demo server and the comparison): the Windows libraries (cached), the
# cross-build with every warning an error, every test executable under Wine, the command
# line's outputs beside the Linux build's, the window under Wine on a private display,
# and the zip and the installer with their own checks.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
linux_build=${BUILD_DIR:-$root/build}

source "$root/scripts/stage.sh"

# A test that fails is run once more: under load Wine now and then fails to start a
# process at all (a failure in no time, without a line of output), which says nothing of
# the program; a real fault fails the second run as well.
windows_tests() {
  (cd "$root" && ctest --preset windows -j"$(nproc)" --repeat until-pass:2)
}

start=$SECONDS
source "$root/scripts/windows_env.sh"
echo "windows_test.sh: the Windows libraries took $((SECONDS - start)) s"
stage "the Windows build" bash "$root/scripts/windows_build.sh"
stage "the tests under Wine" windows_tests
stage "the Windows programs beside the Linux ones" /usr/bin/python3 "$root/tests/wine/windows_behaviour_test.py" \
  --linux-build "$linux_build" --windows-build "$root/build-windows" --wine "$COMPASS_WINE64"
stage "the zip and the installer" bash "$root/scripts/windows_package.sh"
stage "the checks of the zip and the installer" /usr/bin/python3 "$root/tests/package/windows_package_test.py" \
  --build-dir "$root/build-windows"
