#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need.
# Skips apt entirely when everything is already there, so repeated runs are quick.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  # The charts are QCustomPlot widgets; qt6-base-dev brings the GL headers Qt's own CMake files ask for.
  qt6-base-dev libqcustomplot-dev
  # Qt's SVG icon engine: the window draws its icon from the SVG.
  libqt6svg6
  # Qt's own Chinese texts: standard buttons and the file pickers.
  qt6-translations-l10n
  libcurl4-openssl-dev libxlsxwriter-dev nlohmann-json3-dev libzip-dev libboost-math-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  fonts-noto-cjk fonts-noto-color-emoji fonts-dejavu-core python3 python3-openpyxl
  # The end-to-end and fault scripts drive the real window on a private desktop.
  xvfb xdotool xclip dbus dbus-x11 at-spi2-core python3-pyatspi imagemagick
  # The Debian package: cpack's dependency list, the checks of the menu entry and metadata,
  # and Debian's own check of the package.
  dpkg-dev desktop-file-utils appstream lintian
  # The fuzz targets: libFuzzer comes with clang's runtime libraries.
  clang libclang-rt-14-dev
  # The 64-bit Windows build (scripts/windows_toolchain.sh, windows_build.sh): the MinGW-w64
  # compilers, Debian's MinGW zlib, the icon made from the SVG, Wine to run the tests; and
  # its package (scripts/windows_package.sh): the installer's compiler and the zip.
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev librsvg2-bin wine64 nsis zip unzip
  # The layout check and the static checks (scripts/check_format.sh, scripts/tidy.sh).
  clang-format-14 clang-tidy-14
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
