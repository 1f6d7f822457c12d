#!/usr/bin/env bash
# Copies into DIR the licence texts of everything the Windows copy ships: 数位罗盘 itself,
# Qt and the third-party code compiled into Qt's DLLs, QCustomPlot, curl, libxlsxwriter,
# libzip, zlib, the GCC runtime and winpthreads. The texts of the cross-built libraries
# come from the very source trees scripts/windows_toolchain.sh built them from (the
# version in each library's stamp), the others from the Debian packages that ship the
# DLLs. cpp-httplib and GoogleTest are only in the tests, which are not shipped.
#
#   windows_licenses.sh DIR     (COMPASS_WINDOWS_PREFIX set by windows_env.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
: "${COMPASS_WINDOWS_PREFIX:?source scripts/windows_env.sh first}"
dest=${1:?usage: windows_licenses.sh DIR}
work=${COMPASS_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/digit-compass}/work

# The unpacked source tree a library of the prefix was built from, by the version in its
# stamp (name-version-recipe hash); empty when the tree is gone.
source_tree() {
  local name=$1 package=$2 stamp version
  for stamp in "$COMPASS_WINDOWS_PREFIX/.stamps/$name"-*; do
    [ -e "$stamp" ] || continue
    version=${stamp##*/}
    version=${version#"$name"-}
    version=${version%-*}
    if [ -d "$work/$package-$version" ]; then
      echo "$work/$package-$version"
      return 0
    fi
  done
}

# Writes the given texts, one after the other, as DIR/NAME; a missing or empty text
# stops the script, since a copy shipped without its licence may not be given away.
license() {
  local name=$1 text
  shift
  for text in "$@"; do
    [ -s "$text" ] || { echo "windows_licenses: no licence text $text for $name" >&2; exit 1; }
  done
  cat "$@" >"$dest/$name"
}

# The tree of a library the prefix must hold; stops the script when it is gone.
required_tree() {
  local tree
  tree=$(source_tree "$1" "$2")
  [ -n "$tree" ] || { echo "windows_licenses: no source tree of $2 under $work" >&2; exit 1; }
  echo "$tree"
}

mkdir -p "$dest"
license digit-compass-GPL-3.0-or-later.txt "$root/LICENSE"

qt=$(source_tree qtbase qt6-base)
if [ -n "$qt" ] && [ -d "$qt/LICENSES" ]; then
  # Qt is used under the LGPL-3, which adds its permissions to the GPL-3's text.
  license Qt-LGPL-3.0-only.txt "$qt/LICENSES/LGPL-3.0-only.txt"
  license Qt-GPL-3.0-only.txt "$qt/LICENSES/GPL-3.0-only.txt"
  # The libraries the Qt build compiled in from its own copies (its -qt-* options) and
  # the Markdown reader in Qt6Gui, each with the files its qt_attribution.json names.
  third_party=$qt/src/3rdparty
  license Qt-zlib.txt "$third_party/zlib/LICENSE"
  license Qt-libpng.txt "$third_party/libpng/LICENSE"
  license Qt-libjpeg-turbo.txt "$third_party/libjpeg/LICENSE" "$third_party/libjpeg/ijg-license.txt" \
    "$third_party/libjpeg/zlib-license.txt"
  license Qt-FreeType.txt "$third_party/freetype/LICENSE.txt" "$third_party/freetype/ZLIB-LICENSE.txt" \
    "$third_party/freetype/BDF-LICENSE.txt" "$third_party/freetype/PCF-LICENSE.txt"
  license Qt-HarfBuzz.txt "$third_party/harfbuzz-ng/COPYING"
  license Qt-PCRE2.txt "$third_party/pcre2/LICENCE" "$third_party/pcre2/LICENCE-SLJIT"
  license Qt-double-conversion.txt "$third_party/double-conversion/LICENSE"
  license Qt-md4c.txt "$third_party/md4c/LICENSE.md"
else
  echo "windows_licenses: no qt6-base source tree; Debian's texts of the LGPL-3 and GPL-3 instead" >&2
  license Qt-LGPL-3.0-only.txt /usr/share/common-licenses/LGPL-3
  license Qt-GPL-3.0-only.txt /usr/share/common-licenses/GPL-3
fi

license QCustomPlot-GPL-3.0.txt "$(required_tree qcustomplot qcustomplot)/GPL.txt"
license curl.txt "$(required_tree curl curl)/COPYING"
license libxlsxwriter.txt "$(required_tree libxlsxwriter libxlsxwriter)/License.txt"
license libzip.txt "$(required_tree libzip libzip)/LICENSE"
# zlib1.dll, libwinpthread-1.dll and the GCC runtime are Debian's own MinGW builds: their
# packages' copyright files hold the licences (the GCC one with the GCC Runtime Library
# Exception under which libstdc++, libgcc and libssp ship with a program).
license zlib.txt /usr/share/doc/libz-mingw-w64-dev/copyright
license GCC-runtime-GPL-3.0-with-exception.txt /usr/share/doc/gcc-mingw-w64-base/copyright
license mingw-w64-winpthreads.txt /usr/share/doc/mingw-w64-x86-64-dev/copyright
