# Folder listing: 100,000 files into the sorted list, beside `ls -l` of the same folder.
set -euo pipefail
bench_run listing_bench
ours=$(echo "$(bench_field BM_ListFolder real_time) / 1000" | bc -l)
floor=$(echo "$(bench_field BM_EnumerateOnly real_time) / 1000" | bc -l)
rss=$(bench_field BM_ListFolder peak_rss_MiB)
peer=$(best_of "ls -l --color=never '$TQ_BENCH_WORK/listing100000'" 5)
printf 'listing 100000 files: ours %.3f s (peak RSS %.0f MiB; enumeration alone %.3f s), ls -l %.3f s, ratio %.2fx\n' \
    "$ours" "$rss" "$floor" "$peer" "$(echo "$ours / $peer" | bc -l)"
