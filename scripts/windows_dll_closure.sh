#!/usr/bin/env bash
# Prints, one path a line, every DLL that the given Windows executables and DLLs need
# beside them: the names in their PE import tables, followed through the imports of each
# DLL found, resolved among the cross-built libraries, the MinGW compiler's runtime and
# MinGW's own libraries (zlib, winpthreads). A name found in none of them is one of
# Windows' own DLLs (KERNEL32, USER32, api-ms-win-*, ...), which the system provides.
#
# A DLL opened at run time with LoadLibrary is in no import table: pass it as an argument
# too, so that its own imports are followed.
#
#   windows_dll_closure.sh FILE...     (COMPASS_WINDOWS_PREFIX set by windows_env.sh)
set -euo pipefail
: "${COMPASS_WINDOWS_PREFIX:?source scripts/windows_env.sh first}"
objdump=x86_64-w64-mingw32-objdump
search_dirs=(
  "$COMPASS_WINDOWS_PREFIX/bin"
  "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
  /usr/x86_64-w64-mingw32/lib
)

# Windows looks names up without regard to case, so the table is keyed by the lower-case
# name; the first directory holding a name wins, as in the order above.
declare -A dll_path
for dir in "${search_dirs[@]}"; do
  for path in "$dir"/*.dll; do
    [ -e "$path" ] || continue
    key=${path##*/}
    key=${key,,}
    [ -n "${dll_path[$key]:-}" ] || dll_path[$key]=$path
  done
done

# The DLL names one PE file imports; a file objdump cannot read stops the script.
imports() {
  local listing
  listing=$("$objdump" -p "$1")
  sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$listing"
}

declare -A seen
queue=("$@")
for root_file in "$@"; do
  key=${root_file##*/}
  seen[${key,,}]=1
done
needed=()
while [ "${#queue[@]}" -gt 0 ]; do
  file=${queue[0]}
  queue=("${queue[@]:1}")
  names=$(imports "$file")
  while IFS= read -r name; do
    [ -n "$name" ] || continue
    key=${name,,}
    [ -z "${seen[$key]:-}" ] || continue
    seen[$key]=1
    path=${dll_path[$key]:-}
    [ -n "$path" ] || continue
    needed+=("$path")
    queue+=("$path")
  done <<<"$names"
done
[ "${#needed[@]}" -eq 0 ] || printf '%s\n' "${needed[@]}" | sort
