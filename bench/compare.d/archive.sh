# Zip creation and extraction of a generated 300 MB tree (text and incompressible bytes):
# ours beside `zip -r -6` and `unzip -o` of the same tree and archive, with peak memory.
set -euo pipefail
src=$TQ_BENCH_WORK/archive-src
# The benchmark makes the tree on its first run; zip's own archive is what both sides unpack.
"$TQ_BENCH_BUILD/bench/archive_bench" --benchmark_filter=BM_ZipTree >/dev/null 2>&1
(cd "$src" && rm -f "$TQ_BENCH_WORK/peer.zip" && zip -qr -6 "$TQ_BENCH_WORK/peer.zip" part*)
bench_run archive_bench
zip_ours=$(echo "$(bench_field BM_ZipTree real_time) / 1000" | bc -l)
unzip_ours=$(echo "$(bench_field BM_UnzipTree real_time) / 1000" | bc -l)
zip_rss_ours=$(bench_field BM_ZipTree peak_rss_MiB)
rss=$(bench_field BM_UnzipTree peak_rss_MiB)
zip_peer=$(best_of "cd '$src' && rm -f '$TQ_BENCH_WORK/p.zip' && zip -qr -6 '$TQ_BENCH_WORK/p.zip' part*" 2)
mkdir -p "$TQ_BENCH_WORK/out-peer"
unzip_peer=$(best_of "unzip -qo '$TQ_BENCH_WORK/peer.zip' -d '$TQ_BENCH_WORK/out-peer'" 2)
zip_rss=$(cd "$src" && /usr/bin/time -f %M zip -qr -6 "$TQ_BENCH_WORK/q.zip" part* 2>&1 | tail -1)
unzip_rss=$(/usr/bin/time -f %M unzip -qo "$TQ_BENCH_WORK/peer.zip" -d "$TQ_BENCH_WORK/out-peer" 2>&1 | tail -1)
printf 'zip 300 MB: ours %.2f s (process peak %.0f MiB), zip -r -6 %.2f s (peak %s KiB), ratio %.2fx\n' \
    "$zip_ours" "$zip_rss_ours" "$zip_peer" "$zip_rss" "$(echo "$zip_ours / $zip_peer" | bc -l)"
printf 'unzip 300 MB: ours %.2f s (process peak %.0f MiB), unzip -o %.2f s (peak %s KiB), ratio %.2fx\n' \
    "$unzip_ours" "$rss" "$unzip_peer" "$unzip_rss" "$(echo "$unzip_ours / $unzip_peer" | bc -l)"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
