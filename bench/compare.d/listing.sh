# Folder listing: 10,000, 100,000, 400,000 and 1,000,000 files into the sorted list, beside
# `ls -l` of the same folder and our own enumeration alone (the floor). Each size runs in a
# process of its own, so its peak memory is its own; memory per 100k rows is beyond the empty
# folder's. Then 400,000 and 1,000,000 files as the window lists them (read off its thread into
# the shown list): when list() returned (the executor's moment), when the first rows were
# painted, the longest the window did not answer while the rows came, and when all were in.
set -euo pipefail
run() { bench_run listing_bench --benchmark_filter="^$1/$2/"; }
run BM_ListFolder 0
empty_peak=$(bench_field BM_ListFolder peak_rss_MiB)
empty_settled=$(bench_field BM_ListFolder settled_rss_MiB)
printf 'listing an empty folder: peak RSS %.0f MiB, settled %.0f MiB\n' "$empty_peak" "$empty_settled"
for n in $(sized "10000 100000 400000 1000000" "100 1000 3000 10000"); do
    run BM_ListFolder "$n"
    ours=$(echo "$(bench_field BM_ListFolder real_time) / 1000" | bc -l)
    ours_cpu=$(echo "$(bench_field BM_ListFolder cpu_time) / 1000" | bc -l)
    fitted=$(bench_field BM_ListFolder fitted_ms)
    peak=$(bench_field BM_ListFolder peak_rss_MiB)
    settled=$(bench_field BM_ListFolder settled_rss_MiB)
    run BM_EnumerateOnly "$n"
    floor=$(echo "$(bench_field BM_EnumerateOnly real_time) / 1000" | bc -l)
    floor_cpu=$(echo "$(bench_field BM_EnumerateOnly cpu_time) / 1000" | bc -l)
    peer=$(best_of "ls -l --color=never '$TQ_BENCH_WORK/listing$n'" $([ "$n" -gt 400000 ] && echo 2 || ([ "$n" -gt 100000 ] && echo 3 || echo 5)))
    printf 'listing %d files: ours %.3f s, ls -l %.3f s (%.2fx), floor %.3f s (%.2fx; CPU %.3f s / %.3f s = %.2fx); RSS peak %.0f MiB, settled %.0f MiB; per 100k rows peak %.1f MiB, settled %.1f MiB\n' \
        "$n" "$ours" "$peer" "$(echo "$ours / $peer" | bc -l)" "$floor" "$(echo "$ours / $floor" | bc -l)" \
        "$ours_cpu" "$floor_cpu" "$(echo "$ours_cpu / $floor_cpu" | bc -l)" \
        "$peak" "$settled" "$(echo "($peak - $empty_peak) * 100000 / $n" | bc -l)" \
        "$(echo "($settled - $empty_settled) * 100000 / $n" | bc -l)"
    if (( $(echo "$fitted > 0" | bc -l) )); then
        printf '  (painted so; its columns were fitted to all %d rows at %.3f s, the window answering meanwhile)\n' \
            "$n" "$(echo "$fitted / 1000" | bc -l)"
    fi
done
for n in $(sized "400000 1000000" "3000 10000"); do
    run BM_ListShown "$n"
    printf 'window listing %d files: all in and fitted %.3f s (first rows painted %.3f s; list() returned after %.0f ms; then longest stall %.0f ms); RSS peak %.0f MiB\n' \
        "$n" "$(echo "$(bench_field BM_ListShown real_time) / 1000" | bc -l)" \
        "$(echo "$(bench_field BM_ListShown first_rows_ms) / 1000" | bc -l)" \
        "$(bench_field BM_ListShown returned_ms)" "$(bench_field BM_ListShown longest_stall_ms)" \
        "$(bench_field BM_ListShown peak_rss_MiB)"
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
