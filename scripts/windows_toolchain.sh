#!/usr/bin/env bash
# Builds the Windows libraries of the 64-bit Windows build from Debian's own source
# packages with the MinGW-w64 cross compilers, into a prefix outside the checkout:
# qtbase, QCustomPlot, curl (TLS through Windows' Schannel), libxlsxwriter, libzip and, for
# the tests, cpp-httplib; zlib comes from libz-mingw-w64-dev, the header-only libraries from
# the host's packages, GoogleTest from /usr/src/googletest.
#
# Each library is rebuilt only when its source version, its recipe below or our patches of
# it (packaging/windows/patches) change (a stamp per library in the prefix), so a second
# run takes seconds. Prints the prefix last.
#
#   COMPASS_CACHE_DIR   where the prefix and the source trees live
#                       (default ~/.cache/digit-compass)
#   JOBS                parallel compile jobs (default: the number of processors)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${COMPASS_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/digit-compass}
jobs=${JOBS:-$(nproc)}
triple=x86_64-w64-mingw32
toolchain_file=$root/cmake/windows-x86_64-mingw.cmake

log() { echo "windows_toolchain: $*" >&2; }

# One prefix per compiler and toolchain file: a new compiler means new libraries.
compiler_version=$($triple-g++-posix -dumpfullversion)
toolchain_key=$( (echo "$compiler_version"; cat "$toolchain_file") | sha256sum | cut -c1-12)
prefix=$cache/win64-$toolchain_key
sources=$cache/sources
work=$cache/work
mkdir -p "$prefix/.stamps" "$sources" "$work"
export COMPASS_WINDOWS_PREFIX=$prefix

# Debian's source entries, derived from the machine's own binary entries, so that
# apt-get source works without naming any archive here.
ensure_source_entries() {
  local list=/etc/apt/sources.list.d/digit-compass-src.sources
  [ -f "$list" ] && return 0
  local sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      "${sudo_cmd[@]}" tee "$list" >/dev/null
  else
    grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      "${sudo_cmd[@]}" tee "${list%.sources}.list" >/dev/null
    list=${list%.sources}.list
  fi
  "${sudo_cmd[@]}" apt-get update -qq
}

# The version apt would fetch of a source package, such as 6.4.2+dfsg-10.
source_version() {
  apt-cache showsrc "$1" | awk '/^Version:/ { print $2; exit }'
}

# Our own fixes to a library, packaging/windows/patches/<name>-*.patch, in name order.
patches_of() {
  ls "$root/packaging/windows/patches/$1"-*.patch 2>/dev/null || true
}

patches_key() {
  local patch
  for patch in $(patches_of "$1"); do cat "$patch"; done | sha256sum | cut -c1-12
}

# Unpacks a source package with Debian's patches and then ours applied; echoes its
# directory. A tree unpacked with other patches of ours is unpacked again.
unpack_source() {
  local name=$1 package=$2 version=$3 dir=$work/$2-$3 patch
  local key
  key=$(patches_key "$name")
  if [ ! -d "$dir" ] || [ "$(cat "$dir/.compass-patches" 2>/dev/null)" != "$key" ]; then
    (cd "$sources" && apt-get source --download-only -qq "$package=$version" >/dev/null 2>&1)
    rm -rf "$dir.tmp" "$dir"
    dpkg-source -x --no-check "$sources/${package}_${version#*:}.dsc" "$dir.tmp" >/dev/null 2>&1
    for patch in $(patches_of "$name"); do
      patch -d "$dir.tmp" -p1 --quiet <"$patch"
    done
    echo "$key" >"$dir.tmp/.compass-patches"
    mv "$dir.tmp" "$dir"
    # dpkg-source leaves the upstream tarballs beside the tree; the tree is all we need.
    rm -f "$work/${package}_"*.orig.tar.*
  fi
  echo "$dir"
}

# CMake's options shared by every library built here.
cross_cmake() {
  cmake -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain_file" -DCOMPASS_WINDOWS_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
}

# What a library's stamp is keyed by beside its version: its recipe, the shared steps the
# recipe calls, and our patches of it.
recipe_key() {
  (
    declare -f "$1"
    if declare -f "$1" | grep -q cmake_library; then declare -f cmake_library cross_cmake; fi
    patches_key "$2"
  ) | sha256sum | cut -c1-12
}

# Builds one library unless its stamp says this version and recipe are in the prefix.
# The source is Debian's source package of that name, or a directory already on the host
# when a fourth argument gives one (its version then is that of the installed package).
build_once() {
  local name=$1 package=$2 recipe=$3 local_dir=${4:-} version stamp
  if [ -n "$local_dir" ]; then
    version=$(dpkg-query -W -f='${Version}' "$package")
  else
    version=$(source_version "$package")
  fi
  [ -n "$version" ] || { log "no source package $package"; exit 1; }
  stamp=$prefix/.stamps/$name-$version-$(recipe_key "$recipe" "$name")
  if [ -f "$stamp" ]; then
    log "$name $version: cached"
    return 0
  fi
  log "$name $version: building"
  local start=$SECONDS dir=$local_dir
  [ -n "$dir" ] || dir=$(unpack_source "$name" "$package" "$version")
  rm -f "$prefix/.stamps/$name-"*
  "$recipe" "$dir"
  touch "$stamp"
  log "$name $version: built in $((SECONDS - start)) s"
}

recipe_qtbase() {
  local build=$work/qtbase-build
  rm -rf "$build" && mkdir -p "$build"
  # Debian's +dfsg tarball lacks wintab's headers, so tablet events go; Direct2D must
  # stay, or the platform plugin does not link. Print support stays for the charts. Qt
  # Network and Concurrent are used by nothing here; left out, they shorten the longest
  # build of the stage.
  (cd "$build" && "$1/configure" -prefix "$prefix" -xplatform win32-g++ -qt-host-path /usr \
    -release -shared -nomake examples -nomake tests -no-dbus -no-opengl -no-icu \
    -no-pkg-config -no-openssl -no-feature-sql -no-feature-tabletevent \
    -no-feature-network -no-feature-concurrent \
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion \
    -- -DCMAKE_TOOLCHAIN_FILE="$toolchain_file" -DCOMPASS_WINDOWS_PREFIX="$prefix" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >"$work/qtbase-configure.log" 2>&1 ||
    { tail -40 "$work/qtbase-configure.log"; exit 1; }
  cmake --build "$build" --parallel "$jobs" >"$work/qtbase-build.log" 2>&1 ||
    { grep -m20 -B2 -A8 'error' "$work/qtbase-build.log"; exit 1; }
  cmake --install "$build" >/dev/null
  rm -rf "$build"
}

# Configures the CMake project in $1 with the options after it, builds it and installs it
# into the prefix, in a build tree removed afterwards.
cmake_library() {
  local source=$1 build=$work/$(basename "$1")-build
  shift
  rm -rf "$build"
  cross_cmake -S "$source" -B "$build" "$@" >/dev/null
  cmake --build "$build" --parallel "$jobs" >/dev/null
  cmake --install "$build" >/dev/null
  rm -rf "$build"
}

recipe_qcustomplot() {
  cmake_library "$1" -DUSE_QT_VERSION=6 -DBUILD_SHARED_LIBS=ON
}

recipe_curl() {
  # TLS and its certificate store from Windows itself; no other library brought in.
  cmake_library "$1" -DBUILD_SHARED_LIBS=ON -DBUILD_CURL_EXE=OFF -DBUILD_TESTING=OFF \
    -DCURL_USE_SCHANNEL=ON -DCURL_USE_OPENSSL=OFF -DCURL_USE_LIBSSH2=OFF -DCURL_USE_LIBPSL=OFF \
    -DUSE_LIBIDN2=OFF -DUSE_NGHTTP2=OFF -DCURL_BROTLI=OFF -DCURL_ZSTD=OFF -DENABLE_UNICODE=ON \
    -DCURL_ZLIB=ON -DCURL_DISABLE_LDAP=ON -DENABLE_MANUAL=OFF
}

recipe_libxlsxwriter() {
  cmake_library "$1" -DBUILD_SHARED_LIBS=ON -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF
}

recipe_libzip() {
  cmake_library "$1" -DBUILD_SHARED_LIBS=ON -DENABLE_WINDOWS_CRYPTO=ON \
    -DENABLE_OPENSSL=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_BZIP2=OFF \
    -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF \
    -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
}

# The local HTTP servers of the tests. Debian's header is only the declarations of its
# compiled library, so the library is compiled here too: without TLS, with gzip for the
# tests of compressed bodies.
recipe_cpp_httplib() {
  cmake_library "$1" -DBUILD_SHARED_LIBS=OFF -DHTTPLIB_COMPILE=ON \
    -DHTTPLIB_USE_OPENSSL_IF_AVAILABLE=OFF -DHTTPLIB_REQUIRE_ZLIB=ON \
    -DHTTPLIB_USE_BROTLI_IF_AVAILABLE=OFF
  local version
  version=$(dpkg-parsechangelog -l "$1/debian/changelog" -S Version)
  cat >"$prefix/lib/pkgconfig/cpp-httplib.pc" <<PC
prefix=$prefix
includedir=\${prefix}/include
libdir=\${prefix}/lib

Name: cpp-httplib
Description: A C++ HTTP server and client library
Version: ${version%%+*}
Cflags: -I\${includedir} -DCPPHTTPLIB_ZLIB_SUPPORT
Libs: -L\${libdir} -lhttplib -lz -lws2_32 -lcrypt32
PC
}

# GoogleTest as Debian ships its source; static, so the tests need no more DLLs.
recipe_googletest() {
  cmake_library "$1" -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads=OFF
}

# The header-only libraries: the host's headers and package files, linked into the prefix
# so that the cross build finds them with its search confined there.
link_header_libraries() {
  mkdir -p "$prefix/include" "$prefix/share/cmake" "$prefix/lib/pkgconfig" "$prefix/lib/cmake"
  ln -sfn /usr/include/nlohmann "$prefix/include/nlohmann"
  ln -sfn /usr/share/cmake/nlohmann_json "$prefix/share/cmake/nlohmann_json"
  # Found by CMake's FindBoost module through its headers (Boost_NO_BOOST_CMAKE in the
  # preset): Boost's own package files place the headers relative to Debian's layout.
  ln -sfn /usr/include/boost "$prefix/include/boost"
}

# Qt's own Chinese texts where the cross-built Qt looks for them, so the tests under Wine
# find them as the package's programs find theirs; the files are the same on every system.
install_translations() {
  mkdir -p "$prefix/translations"
  cp -u /usr/share/qt6/translations/qtbase_zh_CN.qm "$prefix/translations/"
}

ensure_source_entries
zlib_version=$(dpkg-query -W -f='${Version}' libz-mingw-w64-dev)
log "zlib $zlib_version from libz-mingw-w64-dev"
build_once qtbase qt6-base recipe_qtbase
build_once qcustomplot qcustomplot recipe_qcustomplot
build_once curl curl recipe_curl
build_once libxlsxwriter libxlsxwriter recipe_libxlsxwriter
build_once libzip libzip recipe_libzip
build_once cpp-httplib cpp-httplib recipe_cpp_httplib
build_once googletest googletest recipe_googletest /usr/src/googletest
link_header_libraries
install_translations
echo "$prefix"
