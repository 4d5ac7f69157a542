# Moving a 1 GiB file from a RAM disk (tmpfs) to the disk beside `mv` (and `mv` followed by
# `sync FILE`, since ours flushes the copy before it removes the source), and trashing 1,000
# files one call at a time beside `gio trash` of each (both an info file and a rename per file).
set -euo pipefail
ram=$(mktemp -d /dev/shm/tq-bench.XXXXXX)
trap 'rm -rf "$ram"' EXIT
export TQ_BENCH_RAM=$ram
export XDG_DATA_HOME=$TQ_BENCH_WORK/data
mkdir -p "$XDG_DATA_HOME"
bench_run delete_bench
move_ours=$(bench_field BM_MoveToDisk best_s)
trash_ours=$(echo "$(bench_field BM_TrashThousand real_time) / 1000" | bc -l)

# The peers, best of three (ours is quoted best of three too), each on a fresh file or fresh
# files (made outside the timing).
timed() {
    local t0 t1
    t0=$(date +%s.%N)
    eval "$1" >/dev/null 2>&1 || { echo "failed: $1" >&2; return 1; }
    t1=$(date +%s.%N)
    echo "$t1 - $t0" | bc -l
}
best() { printf '%s\n' "$@" | sort -g | head -1; }
size=$(sized 1G 16M) count=$(sized 1000 50)
mv_times=() mv_sync_times=() gio_times=()
for _ in $(seq "$(sized 3 1)"); do
    for kind in plain sync; do
        rm -f "$TQ_BENCH_WORK/move-peer.bin"
        # yes ends on SIGPIPE when head has enough, which pipefail would take for a failure.
        { yes 'a line of text to move across file systems' || true; } | head -c "$size" >"$ram/move-peer.bin"
        # As for ours: the previous target's removal settles before the timing starts.
        sync -f "$TQ_BENCH_WORK"
        if [ $kind = plain ]; then
            t=$(timed "mv '$ram/move-peer.bin' '$TQ_BENCH_WORK/move-peer.bin'")
            mv_times+=("$t")
        else
            t=$(timed "mv '$ram/move-peer.bin' '$TQ_BENCH_WORK/move-peer.bin' && sync '$TQ_BENCH_WORK/move-peer.bin'")
            mv_sync_times+=("$t")
        fi
    done
    rm -f "$TQ_BENCH_WORK/move-peer.bin"
    if command -v gio >/dev/null; then
        rm -rf "$XDG_DATA_HOME/Trash" "$TQ_BENCH_WORK/trash-peer"
        mkdir -p "$TQ_BENCH_WORK/trash-peer"
        (cd "$TQ_BENCH_WORK/trash-peer" && for i in $(seq 0 $((count - 1))); do : >"file$i.txt"; done)
        t=$(timed "for i in \$(seq 0 $((count - 1))); do gio trash '$TQ_BENCH_WORK/trash-peer/file'\$i.txt || exit 1; done")
        gio_times+=("$t")
    fi
done
mv_peer=$(best "${mv_times[@]}")
mv_sync_peer=$(best "${mv_sync_times[@]}")
printf 'move 1 GiB tmpfs -> disk: ours %.2f s, mv %.2f s (ratio %.2fx), mv + sync FILE %.2f s (ratio %.2fx)\n' \
    "$move_ours" "$mv_peer" "$(echo "$move_ours / $mv_peer" | bc -l)" \
    "$mv_sync_peer" "$(echo "$move_ours / $mv_sync_peer" | bc -l)"
if [ ${#gio_times[@]} -gt 0 ]; then
    gio_peer=$(best "${gio_times[@]}")
    printf 'trash %d files one at a time: ours %.3f s, gio trash %.2f s, ratio %.3fx\n' \
        "$count" "$trash_ours" "$gio_peer" "$(echo "$trash_ours / $gio_peer" | bc -l)"
else
    echo "trash $count files: ours $trash_ours s; gio is not installed, no peer figure"
fi
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
