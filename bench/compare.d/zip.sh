# Zip directory: an archive of 100,000 entries listed into the sorted list, beside `zipinfo -1`
# of the same archive; and the walk of an archive of streamed entries without descriptors or
# central directory (no peer lists those: zipinfo needs the directory), at 1 and 2 MiB.
set -euo pipefail
# The CSV reporter takes its columns from the first benchmark: one with counters of its own runs
# alone.
bench_run zip_listing_bench --benchmark_filter='^BM_(ListZip|WalkOnly)'
ours=$(echo "$(bench_field BM_ListZip real_time) / 1000" | bc -l)
walk=$(echo "$(bench_field BM_WalkOnly real_time) / 1000" | bc -l)
rss=$(bench_field BM_ListZip peak_rss_MiB)
peer=$(best_of "zipinfo -1 '$TQ_BENCH_WORK/zip$(sized 100000 1000).zip'" 5)
printf 'zip directory, 100000 entries: ours %.3f s (walk alone %.3f s, peak RSS %.0f MiB), zipinfo -1 %.3f s, ratio %.2fx\n' \
    "$ours" "$walk" "$rss" "$peer" "$(echo "$ours / $peer" | bc -l)"
for mib in 1 2; do
    bench_run zip_listing_bench --benchmark_filter="^BM_WalkStreamedWithoutDescriptors/$mib/"
    printf 'streamed entries without descriptors, %d MiB (%.0f entries): walk %.3f s\n' "$mib" \
        "$(bench_field BM_WalkStreamedWithoutDescriptors entries)" \
        "$(echo "$(bench_field BM_WalkStreamedWithoutDescriptors real_time) / 1000" | bc -l)"
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
