# Zip directory: an archive of 100,000 entries listed into the sorted list, beside `zipinfo -1`
# of the same archive.
set -euo pipefail
csv=$("$TQ_BENCH_BUILD/bench/zip_listing_bench" --benchmark_format=csv 2>/dev/null)
header=$(echo "$csv" | grep '^name,')
field() { # the value of CSV column $2 in the row of benchmark $1
    local i; i=$(echo "$header" | tr ',' '\n' | tr -d '"' | grep -n "^$2\$" | cut -d: -f1)
    echo "$csv" | grep "^\"$1/" | cut -d, -f"$i" | tr -d '"'
}
ours=$(echo "$(field BM_ListZip real_time) / 1000" | bc -l)
walk=$(echo "$(field BM_WalkOnly real_time) / 1000" | bc -l)
rss=$(field BM_ListZip peak_rss_MiB)
peer=$(best_of "zipinfo -1 '$TQ_BENCH_WORK/zip100000.zip'" 5)
printf 'zip directory, 100000 entries: ours %.3f s (walk alone %.3f s, peak RSS %.0f MiB), zipinfo -1 %.3f s, ratio %.2fx\n' \
    "$ours" "$walk" "$rss" "$peer" "$(echo "$ours / $peer" | bc -l)"
