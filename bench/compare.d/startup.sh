# Start-up: the program from main() to its window's first paint, on a first run (empty settings
# store) in a home folder of 1,000 files (a first run opens on the home), beside a bare main
# window with two tree widgets that ends at its first paint. Both on the X display, or on a
# virtual X server started here when there is none (TQ_BENCH_QPA=offscreen measures without any
# display).
set -euo pipefail
server=""
trap '[ -n "$server" ] && kill "$server" 2>/dev/null || true' EXIT
if [ -n "${TQ_BENCH_QPA:-}" ]; then
    export QT_QPA_PLATFORM=$TQ_BENCH_QPA
elif [ -z "${DISPLAY:-}" ]; then
    for _ in $(seq 20); do # a display number nobody uses
        n=$((90 + RANDOM % 400))
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || break
    done
    export DISPLAY=:$n
    Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    server=$!
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${DISPLAY#:}" ] && break; sleep 0.1; done
    export QT_QPA_PLATFORM=xcb
fi
folder=$TQ_BENCH_WORK/startup1000
mkdir -p "$folder"
exts=(txt cpp h png jpg pdf zip md json "")
for i in $(seq 1000); do
    e=${exts[$((i % ${#exts[@]}))]}
    : > "$folder/file$i${e:+.$e}"
done
config=$TQ_BENCH_WORK/startup-config
cache=${XDG_CACHE_HOME:-$HOME/.cache} # the fonts' caches stay where they are
run() { # the fastest of $2 runs of program $1, as printed by the program (ms) and as wall time (s)
    local best_in= best_wall=
    for _ in $(seq "$2"); do
        rm -rf "$config"
        local t0 t1 inner
        t0=$(date +%s.%N)
        inner=$(cd "$folder" && HOME=$folder XDG_CACHE_HOME=$cache XDG_CONFIG_HOME=$config \
            XDG_RUNTIME_DIR=$TQ_BENCH_WORK "$1" 2>/dev/null)
        t1=$(date +%s.%N)
        [ -n "$inner" ] || { echo "$1 printed no time" >&2; return 1; }
        local wall; wall=$(echo "$t1 - $t0" | bc -l)
        if [ -z "$best_in" ] || (( $(echo "$inner < $best_in" | bc -l) )); then best_in=$inner; fi
        if [ -z "$best_wall" ] || (( $(echo "$wall < $best_wall" | bc -l) )); then best_wall=$wall; fi
    done
    echo "$best_in $best_wall"
}
# (Each run's result is taken apart after it ends, so that a failed run fails the script.)
runs=$(sized 15 1)
ours=$(run "$TQ_BENCH_BUILD/bench/startup_probe" "$runs")
floor=$(run "$TQ_BENCH_BUILD/bench/startup_floor" "$runs")
read -r ours_in ours_wall <<<"$ours"
read -r floor_in floor_wall <<<"$floor"
printf 'start-up to first paint (1000-file folder): ours %.1f ms, bare window %.1f ms, ratio %.2fx\n' \
    "$ours_in" "$floor_in" "$(echo "$ours_in / $floor_in" | bc -l)"
printf '  whole process (start to exit): ours %.1f ms, bare window %.1f ms, ratio %.2fx\n' \
    "$(echo "$ours_wall * 1000" | bc -l)" "$(echo "$floor_wall * 1000" | bc -l)" \
    "$(echo "$ours_wall / $floor_wall" | bc -l)"
