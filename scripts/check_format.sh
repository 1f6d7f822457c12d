#!/usr/bin/env bash
# Checks that every tracked C++ file under src, tests, bench, fuzz and tools is laid out
# as .clang-format says; lists the files that are not and fails. With --fix it rewrites
# them in place instead. The layout depends on the clang-format version, so one is fixed.
#   CLANG_FORMAT (default clang-format-14)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
clang_format=${CLANG_FORMAT:-clang-format-14}

fix=false
case ${1:-} in
    "") ;;
    --fix) fix=true ;;
    *) echo "usage: check_format.sh [--fix]" >&2; exit 2 ;;
esac
command -v "$clang_format" >/dev/null || { echo "no $clang_format: run scripts/install_deps.sh" >&2; exit 1; }

cd "$root"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -d '' files < <(git ls-files -z -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' \
        'bench/*.cpp' 'fuzz/*.h' 'fuzz/*.cpp' 'tools/*.h' 'tools/*.cpp')
else
    # An unpacked source archive: every such file there.
    mapfile -d '' files < <(find src tests bench fuzz tools -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
fi
if $fix; then
    printf '%s\0' "${files[@]}" | xargs -0 -r -n 50 "$clang_format" -i --style=file
    exit 0
fi

# One clang-format per fifty files; it names the first place in each file that differs.
status=0
report=$(printf '%s\0' "${files[@]}" |
    xargs -0 -r -n 50 -P "$(nproc)" "$clang_format" --style=file --dry-run --Werror --ferror-limit=1 2>&1) || status=$?
mapfile -t differing < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
if [ ${#differing[@]} -gt 0 ]; then
    printf '%s\n' "${differing[@]}"
    echo "check_format: ${#differing[@]} of ${#files[@]} files differ from .clang-format;" \
        "bash scripts/check_format.sh --fix rewrites them" >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    # Not a layout difference: a bad .clang-format or an unreadable file.
    echo "$report" >&2
    exit 1
fi
echo "check_format: ${#files[@]} files as .clang-format lays them out"
