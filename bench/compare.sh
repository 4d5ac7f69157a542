#!/usr/bin/env bash
# Runs each benchmark beside its peer tool on the same generated data, in one run, and prints
# the ratios. Usage: bench/compare.sh [--quick] [name...]   (names: the scripts in bench/compare.d)
# --quick (or TQ_BENCH_QUICK=1) runs every benchmark and peer once on small data: it shows that
# each one still runs to its end, and its figures mean nothing. Any benchmark that fails or
# reports an error, and any figure that is missing, fails the whole run.
set -euo pipefail
if [ "${1:-}" = --quick ]; then
    export TQ_BENCH_QUICK=1
    shift
fi
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=${TQ_BENCH_BUILD:-$root/build-bench}
if [ ! -x "$build/bench" ] && [ ! -d "$build/bench" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTQ_BUILD_TESTS=OFF \
        -DTQ_BUILD_BENCH=ON >/dev/null
fi
ninja -C "$build" -j"$(nproc)" >/dev/null
export TQ_BENCH_BUILD=$build
work=$(mktemp -d /tmp/tq-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
export TQ_BENCH_WORK=$work
# `$1` in the normal mode, `$2` in the quick one.
sized() { if [ -n "${TQ_BENCH_QUICK:-}" ]; then echo "$2"; else echo "$1"; fi; }
# Wall time of a command in seconds, best of N runs (N = $2, default 5; one in the quick mode).
# Fails when the command fails.
best_of() {
    local n=${2:-5} best=
    n=$(sized "$n" 1)
    for _ in $(seq "$n"); do
        local t0 t1
        t0=$(date +%s.%N)
        eval "$1" >/dev/null 2>&1 || { echo "failed: $1" >&2; return 1; }
        t1=$(date +%s.%N)
        local d; d=$(echo "$t1 - $t0" | bc -l)
        if [ -z "$best" ] || (( $(echo "$d < $best" | bc -l) )); then best=$d; fi
    done
    printf '%.4f' "$best"
}
export -f sized best_of
# Runs a benchmark program ($1, under $TQ_BENCH_BUILD/bench; further arguments are its own)
# and keeps its CSV in BENCH_CSV. Fails, showing why, when the program fails, runs nothing or
# reports an error in any benchmark.
bench_run() {
    local program=$1 errors=$TQ_BENCH_WORK/$1.stderr
    shift
    if ! BENCH_CSV=$("$TQ_BENCH_BUILD/bench/$program" --benchmark_format=csv "$@" 2>"$errors"); then
        cat "$errors" >&2
        echo "$program $* failed" >&2
        return 1
    fi
    if ! echo "$BENCH_CSV" | grep -q '^"'; then
        cat "$errors" >&2
        echo "$program $* ran no benchmark" >&2
        return 1
    fi
    local failed
    failed=$(echo "$BENCH_CSV" | grep '^"' | grep ',true,' || true)
    if [ -n "$failed" ]; then
        echo "$program $* reported an error:" >&2
        echo "$failed" >&2
        return 1
    fi
}
# The value of CSV column $2 in the first row of benchmark $1 (its name up to "/" or its end).
# A column or row that is not there, or an empty value, ends the calling script (even from
# within a command substitution) rather than giving an empty figure.
bench_field() {
    local header i value=
    header=$(echo "$BENCH_CSV" | grep '^name,' || true)
    i=$(echo "$header" | tr ',' '\n' | tr -d '"' | grep -n "^$2\$" | cut -d: -f1 || true)
    if [ -n "$i" ]; then
        value=$(echo "$BENCH_CSV" | grep "^\"$1[/\"]" | head -1 | cut -d, -f"$i" | tr -d '"' || true)
    fi
    if [ -z "$value" ]; then
        echo "no figure $2 for benchmark $1" >&2
        kill -s TERM $$
        return 1
    fi
    echo "$value"
}
export -f bench_run bench_field
names=("$@")
[ ${#names[@]} -gt 0 ] || names=($(ls "$here/compare.d" | sed 's/\.sh$//'))
[ -z "${TQ_BENCH_QUICK:-}" ] || echo "(quick mode: small data, one run each; the figures mean nothing)"
for n in "${names[@]}"; do
    echo "== $n"
    # The TERM of bench_field becomes a failure of the script, which still runs its EXIT trap.
    bash -c 'trap "exit 1" TERM; source "$1"' "$n" "$here/compare.d/$n.sh"
done
