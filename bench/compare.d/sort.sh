# Sorting 100,000 list rows by name (a header click), beside `sort -f` of the same names.
set -euo pipefail
csv=$("$TQ_BENCH_BUILD/bench/sort_bench" --benchmark_format=csv 2>/dev/null)
header=$(echo "$csv" | grep '^name,')
field() { # the value of CSV column $2 in the row of benchmark $1
    local i; i=$(echo "$header" | tr ',' '\n' | tr -d '"' | grep -n "^$2\$" | cut -d: -f1)
    echo "$csv" | grep "^\"$1\"" | cut -d, -f"$i" | tr -d '"'
}
model=$(echo "$(field 'BM_SortModel/0/real_time' real_time) / 1000" | bc -l)
sizes=$(echo "$(field 'BM_SortModel/2/real_time' real_time) / 1000" | bc -l)
shown=$(echo "$(field 'BM_HeaderClickInShownList/0/real_time' real_time) / 1000" | bc -l)
peer=$(best_of "LC_ALL=C.UTF-8 sort -f '$TQ_BENCH_WORK/sort_names.txt'" 5)
printf 'sort 100000 rows by name: ours %.3f s (by size text %.3f s; click to painted list %.3f s), sort -f %.3f s, ratio %.2fx\n' \
    "$model" "$sizes" "$shown" "$peer" "$(echo "$model / $peer" | bc -l)"
