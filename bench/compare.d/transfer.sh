# Copy and move through the transfer engine beside cp on the same data: a 1 GiB file on the
# disk's file system and from a RAM disk (tmpfs) to the disk, a move from the RAM disk flushed
# to the disk beside cp + sync and mv + sync, a tree of 20,000 small files and four hard-linked
# snapshots of 5,000 beside cp -a. Peak memory of each. (16 MiB, 500 and 125 files in the quick
# mode.)
set -euo pipefail
ram=$(mktemp -d /dev/shm/tq-bench.XXXXXX)
trap 'rm -rf "$ram"' EXIT
size=$(sized 1G 16M)
files=$(sized 20000 500)
export TQ_TRANSFER_DISK_FILE=$TQ_BENCH_WORK/transfer-big.bin
export TQ_TRANSFER_RAM_FILE=$ram/transfer-big.bin
export TQ_TRANSFER_TREE=$TQ_BENCH_WORK/transfer-tree
# yes ends on SIGPIPE when head has enough, which pipefail would take for a failure.
{ yes 'a line of text to copy between and across file systems' || true; } | head -c "$size" >"$TQ_TRANSFER_DISK_FILE"
cp "$TQ_TRANSFER_DISK_FILE" "$TQ_TRANSFER_RAM_FILE"
# 200 folders of small files (100 bytes to 8 KiB), a few links among them.
python3 - "$TQ_TRANSFER_TREE" "$files" <<'PY'
import os, sys
root, count = sys.argv[1], int(sys.argv[2])
for i in range(count):
    folder = os.path.join(root, f"d{i % 200:03d}", f"e{i % 7}")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, f"f{i}.txt"), "wb") as f:
        f.write(bytes((i + j) % 251 for j in range(100 + (i * 37) % 8092)))
    if i % 500 == 0:
        os.symlink(f"f{i}.txt", os.path.join(folder, f"l{i}"))
PY
# Snapshots of one tree kept as hard links of each other (as backups that share what has not
# changed): four of 5,000 small files, every file in all four.
export TQ_TRANSFER_LINKED_TREE=$TQ_BENCH_WORK/transfer-snapshots
python3 - "$TQ_TRANSFER_LINKED_TREE" "$(sized 5000 125)" <<'PY'
import os, sys
root, count = sys.argv[1], int(sys.argv[2])
for i in range(count):
    folder = os.path.join(root, "s0", f"d{i % 50:02d}")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, f"f{i}.txt"), "wb") as f:
        f.write(bytes((i + j) % 251 for j in range(100 + (i * 37) % 8092)))
for s in range(1, 4):
    for i in range(count):
        folder = os.path.join(root, f"s{s}", f"d{i % 50:02d}")
        os.makedirs(folder, exist_ok=True)
        os.link(os.path.join(root, "s0", f"d{i % 50:02d}", f"f{i}.txt"), os.path.join(folder, f"f{i}.txt"))
PY
sync -f "$TQ_BENCH_WORK"
bench_run transfer_bench

peer=$TQ_BENCH_WORK/transfer-peer
# Best of three of a command run on a fresh target folder (made, and the last one's removal
# settled, outside the timing).
peer_time() {
    local best= t0 t1 d
    for _ in $(seq "$(sized 3 1)"); do
        rm -rf "$peer" && mkdir "$peer"
        [ -n "${2:-}" ] && eval "$2"
        sync -f "$TQ_BENCH_WORK"
        t0=$(date +%s.%N)
        eval "$1" >/dev/null 2>&1 || { echo "failed: $1" >&2; return 1; }
        t1=$(date +%s.%N)
        d=$(echo "$t1 - $t0" | bc -l)
        if [ -z "$best" ] || (( $(echo "$d < $best" | bc -l) )); then best=$d; fi
    done
    rm -rf "$peer"
    printf '%.4f' "$best"
}
# Peak RSS in MiB of one run of a command (GNU time), on a fresh target.
peak() {
    rm -rf "$peer" && mkdir "$peer"
    [ -n "${2:-}" ] && eval "$2"
    /usr/bin/time -f %M bash -c "$1" 2>&1 >/dev/null | tail -1 | awk '{printf "%.0f", $1/1024}'
    rm -rf "$peer"
}
line() { # what, our benchmark, peer's name, peer's command, [its set-up]
    local ours t
    ours=$(bench_field "$2" best_s)
    t=$(peer_time "$4" "${5:-}")
    printf '%s: ours %.2f s (peak RSS %.0f MiB), %s %.2f s (%s MiB), ratio %.2fx\n' "$1" "$ours" \
        "$(bench_field "$2" peak_rss_MiB)" "$3" "$t" "$(peak "$4" "${5:-}")" \
        "$(echo "$ours / $t" | bc -l)"
}
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
line "copy a $size file, same disk" BM_CopyFileSameDisk cp "cp '$TQ_TRANSFER_DISK_FILE' '$peer/'"
line "copy a $size file, tmpfs -> disk" BM_CopyFileFromRam cp "cp '$TQ_TRANSFER_RAM_FILE' '$peer/'"
moving=$TQ_TRANSFER_RAM_FILE.moving
relink="rm -f '$moving' && ln '$TQ_TRANSFER_RAM_FILE' '$moving'"
line "move a $size file, tmpfs -> disk, flushed" BM_MoveFileFromRam "cp + sync" \
    "cp '$moving' '$peer/' && sync '$peer/transfer-big.bin.moving' && rm '$moving'" "$relink"
line "move a $size file, tmpfs -> disk, flushed" BM_MoveFileFromRam "mv + sync" \
    "mv '$moving' '$peer/' && sync '$peer/transfer-big.bin.moving'" "$relink"
line "copy a tree of $files small files, same disk" BM_CopyTree "cp -a" "cp -a '$TQ_TRANSFER_TREE' '$peer/'"
line "copy 4 hard-linked snapshots of $(sized 5000 125) small files, same disk" BM_CopyLinkedTree "cp -a" \
    "cp -a '$TQ_TRANSFER_LINKED_TREE' '$peer/'"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
rm -rf "$TQ_TRANSFER_TREE" "$TQ_TRANSFER_LINKED_TREE" "$TQ_TRANSFER_DISK_FILE"
