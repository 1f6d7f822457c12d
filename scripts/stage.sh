# Sourced by the test scripts: runs one stage and says how long it took, after the name of
# the script that runs it; with `set -e`, the first failing stage ends the run.
stage() {
    local name=$1 start=$SECONDS
    shift
    "$@"
    echo "$(basename "$0"): $name took $((SECONDS - start)) s"
}
