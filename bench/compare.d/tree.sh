# Tree expansion: a node over 10,000 subfolders (half with a subfolder of their own), beside
# `find DIR -mindepth 1 -maxdepth 2 -type d` of the same folder.
set -euo pipefail
csv=$("$TQ_BENCH_BUILD/bench/tree_expand_bench" --benchmark_format=csv 2>/dev/null)
header=$(echo "$csv" | grep '^name,')
field() { # the value of CSV column $2 of the row of benchmark $1
    local i; i=$(echo "$header" | tr ',' '\n' | tr -d '"' | grep -n "^$2\$" | cut -d: -f1)
    echo "$csv" | grep "^\"$1" | head -1 | cut -d, -f"$i" | tr -d '"'
}
ours=$(echo "$(field BM_ExpandFolder real_time) / 1000" | bc -l)
floor=$(echo "$(field BM_EnumerateOnly real_time) / 1000" | bc -l)
rss=$(field BM_ExpandFolder peak_rss_MiB)
peer=$(best_of "find '$TQ_BENCH_WORK/tree10000' -mindepth 1 -maxdepth 2 -type d" 5)
printf 'expand 10000 folders: ours %.3f s (peak RSS %.0f MiB, enumeration floor %.3f s), find %.3f s, ratio %.2fx\n' \
    "$ours" "$rss" "$floor" "$peer" "$(echo "$ours / $peer" | bc -l)"
