#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (preset fuzz) and runs each for a bounded time,
# starting from the seed corpus in fuzz/corpus/. Any crash, sanitizer report, broken
# property, leak or slow input fails the run; the input is saved under the build directory.
#   FUZZ_BUILD_DIR (default build-fuzz), FUZZ_SECONDS per target (default 60) for the
#   parsers of outside text, FUZZ_SHORT_SECONDS (default a fifth of it) for the readers
#   of the program's own files and of its arguments, which are smaller
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}
short_seconds=${FUZZ_SHORT_SECONDS:-$((seconds / 5))}

start=$SECONDS
# The preset lives in fuzz/CMakePresets.json: the fuzz targets are a project of their own.
cmake -S "$root/fuzz" --preset fuzz -B "$dir" >/dev/null
cmake --build "$dir" -j"$(nproc)"
echo "fuzz: build took $((SECONDS - start)) s"

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
for entry in \
    feed:$seconds \
    whole_number:$seconds \
    history:$short_seconds \
    settings:$short_seconds \
    cli_args:$short_seconds; do
    target=${entry%%:*}
    # New inputs go to a scratch corpus; the seeds in the repository are only read.
    work=$dir/corpus/$target
    artifacts=$dir/artifacts/$target/
    mkdir -p "$work" "$artifacts"
    start=$SECONDS
    "$dir/fuzz_$target" -max_total_time="${entry#*:}" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
        -print_final_stats=1 -artifact_prefix="$artifacts" "$work" "$root/fuzz/corpus/$target" \
        >"$dir/fuzz_$target.log" 2>&1 || {
        tail -n 60 "$dir/fuzz_$target.log"
        echo "fuzz: fuzz_$target found a problem; inputs in $artifacts" >&2
        exit 1
    }
    echo "fuzz: fuzz_$target ran $((SECONDS - start)) s: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$dir/fuzz_$target.log" | grep -o '[0-9]*$') inputs, clean"
done
