#!/usr/bin/env bash
# Packages the 64-bit Windows build (scripts/windows_build.sh, run first when the build
# folder has not been configured) as
#   digit-compass-<version>-win64.zip        a portable folder digit-compass-<version>-win64/
#   digit-compass-<version>-win64-setup.exe  an NSIS installer of the same files
# The folder holds both programs, every DLL they and the Qt plugins load, qt.conf, Qt's
# Chinese texts, the licences and a README; no "data" folder (the program makes it on
# first start) and no uninstall.exe (the installer writes that, and it marks a copy as
# installed).
#
#   windows_package.sh [--build-dir DIR] [--output-dir DIR]
#     --build-dir   the Windows build (default build-windows/ in the checkout)
#     --output-dir  where the zip, the setup program and the staging folder go
#                   (default: the build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$root/build-windows
output_dir=

usage() { echo "usage: windows_package.sh [--build-dir DIR] [--output-dir DIR]" >&2; exit 2; }
while [ "$#" -gt 0 ]; do
  case $1 in
    --build-dir) [ "$#" -ge 2 ] || usage; build_dir=$2; shift 2 ;;
    --output-dir) [ "$#" -ge 2 ] || usage; output_dir=$2; shift 2 ;;
    *) usage ;;
  esac
done
log() { echo "windows_package: $*" >&2; }

# The Qt plugins shipped, beside Qt's plugins/ folder. Kept to what the programs use:
#   platforms/qwindows        every window needs its platform plugin; qoffscreen and
#                             qminimal only serve tests without a screen, qdirect2d is an
#                             experimental alternative to qwindows
#   styles/qwindowsvistastyle the native look of Windows 10 and 11; without it Qt falls
#                             back to its plain "windows" style
#   imageformats/qico, qjpeg, qgif
#                             pictures Qt does not read by itself (PNG is inside Qt6Gui):
#                             ICO icons handed over by the system, JPEG for saving charts
#                             as pictures, GIF; together about 1 MB
# Not shipped: tls/* (downloads go through curl, which does its TLS with Schannel; Qt
# Network is not used) and generic/qtuiotouchplugin (TUIO touch input over the network).
qt_plugins=(
  platforms/qwindows.dll
  styles/qwindowsvistastyle.dll
  imageformats/qico.dll
  imageformats/qjpeg.dll
  imageformats/qgif.dll
)
# Opened with LoadLibrary on the first download (src/draws/curl_library.h), so in no
# import table.
loaded_at_run_time=(libcurl.dll)
# Qt's Chinese texts, as the window loads them (app/support/chinese_translations.cpp).
# qt_zh_CN.qm is not shipped: it is a catalogue that only names qtbase_zh_CN and
# qtmultimedia_zh_CN, and fails to load without the second, which nothing here uses.
translations=(qtbase_zh_CN.qm)
translations_dir=/usr/share/qt6/translations

source "$root/scripts/windows_env.sh"
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  [ "$build_dir" = "$root/build-windows" ] || { log "no Windows build in $build_dir"; exit 1; }
  log "no build yet: running scripts/windows_build.sh"
  bash "$root/scripts/windows_build.sh"
fi
output_dir=${output_dir:-$build_dir}
mkdir -p "$output_dir"
output_dir=$(cd "$output_dir" && pwd)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
[ -n "$version" ] || { log "no project version in $build_dir/CMakeCache.txt"; exit 1; }
name=digit-compass-$version-win64
staging=$output_dir/$name
zip_file=$output_dir/$name.zip
setup_file=$output_dir/$name-setup.exe
icon=$build_dir/packaging/windows/digit_compass.ico

# The programs, as the build's install rules lay them out: both at the top.
rm -rf "$staging"
cmake --install "$build_dir" --prefix "$staging" >/dev/null
for program in digit_compass.exe digit_compass_cli.exe; do
  [ -f "$staging/$program" ] || { log "the build installed no $program (is it built?)"; exit 1; }
done
[ -f "$icon" ] || { log "no icon $icon: the build makes it with the programs"; exit 1; }

for plugin in "${qt_plugins[@]}"; do
  mkdir -p "$staging/plugins/${plugin%/*}"
  cp "$COMPASS_WINDOWS_PREFIX/plugins/$plugin" "$staging/plugins/$plugin"
done
for library in "${loaded_at_run_time[@]}"; do
  cp "$COMPASS_WINDOWS_PREFIX/bin/$library" "$staging/"
done
# Every DLL the programs, the plugins and the DLLs loaded at run time import, followed
# through each other's imports, beside the programs where Windows looks first.
mapfile -t pe_files < <(find "$staging" -type f \( -name '*.exe' -o -name '*.dll' \) | sort)
mapfile -t needed < <(bash "$root/scripts/windows_dll_closure.sh" "${pe_files[@]}")
for library in "${needed[@]}"; do
  cp "$library" "$staging/"
done

# The builds keep their symbols (Debian's libstdc++ alone is 23 MB with them); the copies
# shipped go without, which changes nothing the programs do.
find "$staging" -type f \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

# Qt looks for its plugins and texts beside qt.conf's Prefix, the folder of the program.
printf '[Paths]\r\nPrefix=.\r\nPlugins=plugins\r\nTranslations=translations\r\n' >"$staging/qt.conf"
mkdir -p "$staging/translations"
for file in "${translations[@]}"; do
  cp "$translations_dir/$file" "$staging/translations/"
done
bash "$root/scripts/windows_licenses.sh" "$staging/licenses"
# With a byte order mark and CRLF line ends, so that every Notepad shows it as UTF-8.
{
  printf '\xef\xbb\xbf'
  sed -e "s/@VERSION@/$version/" -e 's/$/\r/' "$root/packaging/windows/README.txt"
} >"$staging/README.txt"

# The same times on every file, those of the last commit, so that the zip of one source
# is the same bytes wherever it is made.
stamp=$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)
find "$staging" -exec touch -h -d "@$stamp" {} +

rm -f "$zip_file"
(cd "$output_dir" && find "$name" | LC_ALL=C sort | zip -q -X "$zip_file" -@)

# The installer's file lists: one File line per file, and the lines removing exactly
# those and then their folders, deepest first.
nsis_dir=$build_dir/packaging/windows/nsis
mkdir -p "$nsis_dir"
nsis_path() { local path=${1//\$/\$\$}; echo "${path//\//\\}"; }
{
  while IFS= read -r dir; do
    echo "SetOutPath \"\$INSTDIR$(nsis_path "${dir#.}")\""
    find "$staging${dir#.}" -maxdepth 1 -type f | LC_ALL=C sort | while IFS= read -r file; do
      echo "File \"${file//\$/\$\$}\""
    done
  done < <(cd "$staging" && find . -type d | LC_ALL=C sort)
} >"$nsis_dir/install_files.nsh"
{
  (cd "$staging" && find . -type f | LC_ALL=C sort) | while IFS= read -r file; do
    echo "Delete \"\$INSTDIR$(nsis_path "${file#.}")\""
  done
  (cd "$staging" && find . -mindepth 1 -type d | LC_ALL=C sort -r) | while IFS= read -r dir; do
    echo "RMDir \"\$INSTDIR$(nsis_path "${dir#.}")\""
  done
} >"$nsis_dir/uninstall_files.nsh"

version_quad=$version
while [ "$(tr -cd . <<<"$version_quad" | wc -c)" -lt 3 ]; do
  version_quad=$version_quad.0
done
size_kb=$(du -sk --apparent-size "$staging" | cut -f1)
rm -f "$setup_file"
makensis -V2 -INPUTCHARSET UTF8 \
  -DVERSION="$version" -DVERSION_QUAD="$version_quad" -DSOURCE_DIR="$root" -DSTAGING_DIR="$staging" \
  -DICON="$icon" -DINSTALL_LIST="$nsis_dir/install_files.nsh" \
  -DUNINSTALL_LIST="$nsis_dir/uninstall_files.nsh" -DSIZE_KB="$size_kb" -DOUTFILE="$setup_file" \
  "$root/packaging/windows/installer.nsi" >&2

for artefact in "$zip_file" "$setup_file"; do
  printf '%s\t%s bytes\n' "$artefact" "$(stat -c %s "$artefact")"
done
