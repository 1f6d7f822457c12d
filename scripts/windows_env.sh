# Sourced by the Windows scripts: the prefix of the cross-built libraries (made or reused by
# scripts/windows_toolchain.sh) and the environment Wine runs the Windows programs in.
windows_prefix=$(bash "$(dirname "${BASH_SOURCE[0]}")/windows_toolchain.sh")
export COMPASS_WINDOWS_PREFIX=$windows_prefix
# The MinGW runtime and the cross-built libraries, where Wine looks for a program's DLLs.
mingw_gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
export COMPASS_WINDOWS_WINEPATH="Z:$windows_prefix/bin;Z:$mingw_gcc_dir;Z:/usr/x86_64-w64-mingw32/lib"
export WINEPATH=$COMPASS_WINDOWS_WINEPATH
# A Wine prefix of the project's own, made on first use, beside the libraries' cache.
export WINEPREFIX=${WINEPREFIX:-${COMPASS_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/digit-compass}/wine64}
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko: nothing here runs .NET or HTML, and their installers would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="
export COMPASS_WINE64=/usr/lib/wine/wine64
# Qt's offscreen platform, which the window tests use, takes its fonts from one folder on
# Windows: the CJK font and DejaVu's sans and mono faces, as on the Linux side.
compass_cache=${COMPASS_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/digit-compass}
export COMPASS_WINDOWS_FONTDIR_HOST=$compass_cache/offscreen-fonts
mkdir -p "$COMPASS_WINDOWS_FONTDIR_HOST"
for font in /usr/share/fonts/opentype/noto/NotoSansCJK-{Regular,Bold}.ttc \
  /usr/share/fonts/truetype/dejavu/DejaVuSans{,-Bold,Mono,Mono-Bold}.ttf; do
  # Copies: Wine shows a host's symbolic link as a reparse point, which Qt does not follow.
  [ -e "$font" ] && cp -u "$font" "$COMPASS_WINDOWS_FONTDIR_HOST/"
done
export COMPASS_WINDOWS_FONTDIR="Z:$COMPASS_WINDOWS_FONTDIR_HOST"
# Windows draws emoji with its own Segoe UI Emoji; Wine has none, and the colour emoji font
# of the host that it would fall back to has no outline metrics. So the Wine prefix gets
# Debian's Symbola in its own Fonts folder (taken from the package, not installed, so the
# Linux window keeps its fonts) under the name of Windows' font.
emoji_font=$WINEPREFIX/drive_c/windows/Fonts/Symbola_hint.ttf
if [ ! -f "$emoji_font" ]; then
  # The first call makes the prefix, before anything is put into it.
  "$COMPASS_WINE64" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "Segoe UI Emoji" /t REG_SZ \
    /d Symbola /f >/dev/null 2>&1
  font_package=$(mktemp -d)
  (cd "$font_package" && apt-get download -qq fonts-symbola >/dev/null 2>&1 &&
    dpkg-deb -x fonts-symbola_*.deb unpacked)
  cp "$font_package"/unpacked/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf "$emoji_font"
  rm -rf "$font_package"
fi
