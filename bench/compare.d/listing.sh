# Folder listing: 100,000 files into the sorted list, beside `ls -l` of the same folder.
set -euo pipefail
csv=$("$TQ_BENCH_BUILD/bench/listing_bench" --benchmark_format=csv 2>/dev/null)
header=$(echo "$csv" | grep '^name,')
row=$(echo "$csv" | grep '^"BM_')
field() { # the value of CSV column $1 of the benchmark row
    local i; i=$(echo "$header" | tr ',' '\n' | tr -d '"' | grep -n "^$1\$" | cut -d: -f1)
    echo "$row" | cut -d, -f"$i" | tr -d '"'
}
ours=$(echo "$(field real_time) / 1000" | bc -l)
rss=$(field peak_rss_MiB)
peer=$(best_of "ls -l --color=never '$TQ_BENCH_WORK/listing100000'" 5)
printf 'listing 100000 files: ours %.3f s (peak RSS %.0f MiB), ls -l %.3f s, ratio %.2fx\n' \
    "$ours" "$rss" "$peer" "$(echo "$ours / $peer" | bc -l)"
