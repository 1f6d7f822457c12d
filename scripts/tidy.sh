#!/usr/bin/env bash
# Runs clang-tidy with the checks in .clang-tidy over our own sources in the plain build's
# compile_commands.json (configured with the default preset when the build has none yet);
# Qt's generated moc files are left out. Any finding fails the run; the findings are
# counted by check at the end and the whole output kept in $BUILD_DIR/tidy.log.
#   tidy.sh [--fix] [--changed [REF]] [FILE-REGEX...]
#     --fix            applies the fix-its the checks offer and lays the changed code out again
#     --changed [REF]  only the sources changed since the branch left REF (default main),
#                      with the source beside each changed header
#     FILE-REGEX       only the files whose path matches (all of src, tests, bench, tools)
#   BUILD_DIR (default build), CLANG_TIDY_JOBS (default the number of cores)
# The whole tree takes about a quarter of an hour on two free cores, src/ alone about half
# of it (the stage of scripts/test.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
jobs=${CLANG_TIDY_JOBS:-$(nproc)}

fix=()
changed_since=
while [ $# -gt 0 ]; do
    case $1 in
        --fix) fix=(-fix -format -style=file); shift ;;
        --changed)
            shift
            changed_since=main
            if [ $# -gt 0 ] && [ "${1#-}" = "$1" ] && git -C "$root" rev-parse -q --verify "$1^{commit}" >/dev/null; then
                changed_since=$1
                shift
            fi
            ;;
        *) break ;;
    esac
done
files=("$@")

for tool in run-clang-tidy-14 clang-tidy-14 clang-apply-replacements-14; do
    command -v "$tool" >/dev/null || { echo "no $tool: run scripts/install_deps.sh" >&2; exit 1; }
done
if [ ! -f "$build_dir/compile_commands.json" ]; then
    cmake -S "$root" --preset default -B "$build_dir" >/dev/null
fi

if [ -n "$changed_since" ]; then
    base=$(git -C "$root" merge-base HEAD "$changed_since")
    # A changed header is checked through the source of the same name, where there is one.
    mapfile -t changed < <(git -C "$root" diff --name-only --diff-filter=d "$base" -- \
        'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'tools/*.cpp' 'tools/*.h' |
        sed 's/\.h$/.cpp/' | sort -u)
    for file in "${changed[@]}"; do
        [ -f "$root/$file" ] && files+=("^$root/$file\$")
    done
    if [ ${#files[@]} -eq 0 ]; then
        echo "tidy: no source changed since $changed_since"
        exit 0
    fi
fi
[ ${#files[@]} -gt 0 ] || files=("^$root/(src|tests|bench|tools)/")

# The sources include the headers that moc generates; have them made.
mapfile -t autogen < <(ninja -C "$build_dir" -t targets all | sed -n 's/^\([A-Za-z0-9_]*_autogen\): .*/\1/p')
[ ${#autogen[@]} -eq 0 ] || ninja -C "$build_dir" -j"$jobs" "${autogen[@]}" >/dev/null

start=$SECONDS
log=$build_dir/tidy.log
status=0
# The build may treat warnings as errors; the compiler's own warnings are the build's
# business, not this check's.
run-clang-tidy-14 -clang-tidy-binary clang-tidy-14 -clang-apply-replacements-binary clang-apply-replacements-14 \
    -p "$build_dir" -j "$jobs" -quiet -extra-arg=-Wno-error "${fix[@]}" "${files[@]}" >"$log" 2>&1 || status=$?
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^/.*: (warning|error): .* \[[a-z0-9.-]+(,-warnings-as-errors)?\]$' |
    sed 's/,-warnings-as-errors\]$/]/' | sort -u || true)
if [ -n "$findings" ]; then
    echo "${findings//$root\//}"
    echo "tidy: $(wc -l <<<"$findings") findings by check:"
    grep -o '\[[a-z0-9.-]*\]$' <<<"$findings" | sort | uniq -c | sort -rn
    status=1
elif [ "$status" -ne 0 ]; then
    # Not a finding: a file that did not compile, or clang-tidy itself failing.
    sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -v ' warnings\? generated\.$' | tail -n 40 >&2
else
    echo "tidy: no findings"
fi
echo "tidy: $((SECONDS - start)) s, output in $log" >&2
exit "$status"
