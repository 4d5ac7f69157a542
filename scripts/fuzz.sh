#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build folder and runs each for a bounded
# time on a copy of its seed corpus (fuzz/corpus/<target>), with its dictionary
# (fuzz/<target>.dict) where there is one. Fails when a target crashes; the
# crashing input is kept in <build>/fuzz-artifacts.
# Usage: scripts/fuzz.sh [seconds per target, default 60]
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TQ_FUZZ_BUILD:-$root/build-fuzz}
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTQ_FUZZ=ON -DTQ_BUILD_TESTS=OFF -DTQ_BUILD_BENCH=OFF >/dev/null
targets=()
for source in "$root"/fuzz/*_fuzz.cpp; do
    targets+=("$(basename "$source" .cpp)")
done
ninja -C "$build" "${targets[@]}"

work=$(mktemp -d /tmp/tq-fuzz.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/fuzz-artifacts"
status=0
for target in "${targets[@]}"; do
    corpus=$work/$target
    mkdir -p "$corpus"
    if [ -d "$root/fuzz/corpus/$target" ]; then
        cp -L "$root/fuzz/corpus/$target"/* "$corpus"/
    fi
    options=(-max_total_time="$seconds" -print_final_stats=1)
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
