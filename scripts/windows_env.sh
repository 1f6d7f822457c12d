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
