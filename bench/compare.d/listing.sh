# Folder listing: 100,000 files into the sorted list, beside `ls -l` of the same folder.
set -euo pipefail
csv=$("$TQ_BENCH_BUILD/bench/listing_bench" --benchmark_format=csv 2>/dev/null)
header=$(echo "$csv" | grep '^name,')
field() { # the value of CSV column $2 of benchmark $1
    local i; i=$(echo "$header" | tr ',' '\n' | tr -d '"' | grep -n "^$2\$" | cut -d: -f1)
    echo "$csv" | grep "^\"$1/" | head -1 | cut -d, -f"$i" | tr -d '"'
}
ours=$(echo "$(field BM_ListFolder real_time) / 1000" | bc -l)
floor=$(echo "$(field BM_EnumerateOnly real_time) / 1000" | bc -l)
rss=$(field BM_ListFolder peak_rss_MiB)
peer=$(best_of "ls -l --color=never '$TQ_BENCH_WORK/listing100000'" 5)
printf 'listing 100000 files: ours %.3f s (peak RSS %.0f MiB; enumeration alone %.3f s), ls -l %.3f s, ratio %.2fx\n' \
    "$ours" "$rss" "$floor" "$peer" "$(echo "$ours / $peer" | bc -l)"
