# Sorting 100,000 list rows by name (a header click), beside `sort -f` of the same names.
set -euo pipefail
bench_run sort_bench
model=$(echo "$(bench_field 'BM_SortModel/0/real_time' real_time) / 1000" | bc -l)
sizes=$(echo "$(bench_field 'BM_SortModel/2/real_time' real_time) / 1000" | bc -l)
shown=$(echo "$(bench_field 'BM_HeaderClickInShownList/0/real_time' real_time) / 1000" | bc -l)
peer=$(best_of "LC_ALL=C.UTF-8 sort -f '$TQ_BENCH_WORK/sort_names.txt'" 5)
printf 'sort 100000 rows by name: ours %.3f s (by size text %.3f s; click to painted list %.3f s), sort -f %.3f s, ratio %.2fx\n' \
    "$model" "$sizes" "$shown" "$peer" "$(echo "$model / $peer" | bc -l)"
