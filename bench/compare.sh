#!/usr/bin/env bash
# Runs each benchmark beside its peer tool on the same generated data, in one run, and prints
# the ratios. Usage: bench/compare.sh [name...]   (names: the scripts in bench/compare.d)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=${TQ_BENCH_BUILD:-$root/build-bench}
if [ ! -x "$build/bench" ] && [ ! -d "$build/bench" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTQ_BUILD_TESTS=OFF \
        -DTQ_BUILD_BENCH=ON >/dev/null
fi
ninja -C "$build" >/dev/null
export TQ_BENCH_BUILD=$build
work=$(mktemp -d /tmp/tq-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
export TQ_BENCH_WORK=$work
# Wall time of a command in seconds, best of N runs (N = $2, default 5).
best_of() {
    local n=${2:-5} best=
    for _ in $(seq "$n"); do
        local t0 t1
        t0=$(date +%s.%N); eval "$1" >/dev/null 2>&1; t1=$(date +%s.%N)
        local d; d=$(echo "$t1 - $t0" | bc -l)
        if [ -z "$best" ] || (( $(echo "$d < $best" | bc -l) )); then best=$d; fi
    done
    printf '%.4f' "$best"
}
export -f best_of
# Runs a benchmark program ($1, under $TQ_BENCH_BUILD/bench; further arguments are its own)
# and keeps its CSV in BENCH_CSV.
bench_run() {
    local program=$1
    shift
    BENCH_CSV=$("$TQ_BENCH_BUILD/bench/$program" --benchmark_format=csv "$@" 2>/dev/null)
}
# The value of CSV column $2 in the first row of benchmark $1 (its name up to "/" or its end).
bench_field() {
    local header i
    header=$(echo "$BENCH_CSV" | grep '^name,')
    i=$(echo "$header" | tr ',' '\n' | tr -d '"' | grep -n "^$2\$" | cut -d: -f1)
    echo "$BENCH_CSV" | grep "^\"$1[/\"]" | head -1 | cut -d, -f"$i" | tr -d '"'
}
export -f bench_run bench_field
names=("$@")
[ ${#names[@]} -gt 0 ] || names=($(ls "$here/compare.d" | sed 's/\.sh$//'))
for n in "${names[@]}"; do
    echo "== $n"
    bash "$here/compare.d/$n.sh"
done
