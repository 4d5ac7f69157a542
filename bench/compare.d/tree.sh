# Tree expansion: a node over 10,000 subfolders (half with a subfolder of their own), beside
# `find DIR -mindepth 1 -maxdepth 2 -type d` of the same folder.
set -euo pipefail
bench_run tree_expand_bench
ours=$(echo "$(bench_field BM_ExpandFolder real_time) / 1000" | bc -l)
floor=$(echo "$(bench_field BM_EnumerateOnly real_time) / 1000" | bc -l)
rss=$(bench_field BM_ExpandFolder peak_rss_MiB)
peer=$(best_of "find '$TQ_BENCH_WORK/tree$(sized 10000 500)' -mindepth 1 -maxdepth 2 -type d" 5)
printf 'expand 10000 folders: ours %.3f s (peak RSS %.0f MiB, enumeration floor %.3f s), find %.3f s, ratio %.2fx\n' \
    "$ours" "$rss" "$floor" "$peer" "$(echo "$ours / $peer" | bc -l)"
