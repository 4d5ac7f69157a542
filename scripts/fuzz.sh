#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build folder and runs each for a bounded
# time on a copy of its seed corpora (fuzz/corpus/<target>: real archives and files;
# fuzz/seeds/<target>: the hostile inputs the tests make, see TQ_FUZZ_SEEDS in
# tests/zipview/ZipBytes.h), with its dictionary (fuzz/<target>.dict) where there is one. Inputs
# may grow to 1 MiB. Fails when a target crashes; the crashing input is kept in
# <build>/fuzz-artifacts.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [target...]
# TQ_FUZZ_RUNS=N bounds each target by N executions instead of by time.
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TQ_FUZZ_BUILD:-$root/build-fuzz}
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTQ_FUZZ=ON -DTQ_BUILD_TESTS=OFF -DTQ_BUILD_BENCH=OFF >/dev/null
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for source in "$root"/fuzz/*_fuzz.cpp; do
        targets+=("$(basename "$source" .cpp)")
    done
fi
ninja -C "$build" "${targets[@]}"

work=$(mktemp -d /tmp/tq-fuzz.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/fuzz-artifacts"
status=0
for target in "${targets[@]}"; do
    corpus=$work/$target
    mkdir -p "$corpus"
    for seeds in "$root/fuzz/corpus/$target" "$root/fuzz/seeds/$target"; do
        if [ -d "$seeds" ]; then
            cp -L "$seeds"/* "$corpus"/
        fi
    done
    options=(-max_len=1048576 -print_final_stats=1)
    if [ -n "${TQ_FUZZ_RUNS:-}" ]; then
        options+=(-runs="$TQ_FUZZ_RUNS")
    else
        options+=(-max_total_time="$seconds")
    fi
    if [ -f "$root/fuzz/$target.dict" ]; then
        options+=(-dict="$root/fuzz/$target.dict")
    fi
    echo "== $target: ${seconds}s"
    if ! "$build/fuzz/$target" "${options[@]}" \
        -artifact_prefix="$build/fuzz-artifacts/$target-" "$corpus" 2>"$work/$target.log"; then
        tail -n 60 "$work/$target.log"
        echo "$target: crashed (input kept in $build/fuzz-artifacts)" >&2
        status=1
    else
        grep -E '^stat::number_of_executed_units|^Done' "$work/$target.log" || true
    fi
done
exit $status
