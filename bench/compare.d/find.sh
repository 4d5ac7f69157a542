# Find File: "*.jpg" over 200,000 files in 20,000 folders beside GNU find and fdfind; a word
# inside 1 GiB of text files beside grep -rl (-rli without regard to case). Peak memory of each.
set -euo pipefail
bench_run find_bench
names=$TQ_BENCH_WORK/findnames
text=$TQ_BENCH_WORK/findtext
# Peak RSS in MiB of one run of a command (GNU time).
peak() { /usr/bin/time -f %M bash -c "$1" 2>&1 >/dev/null | tail -1 | awk '{printf "%.0f", $1/1024}'; }
ms() { echo "$(bench_field "$1" real_time) / 1000" | bc -l; }
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
ours=$(ms BM_FindNames)
find_t=$(best_of "find '$names' -name '*.jpg'" 5)
printf 'names: ours %.3f s (peak RSS %.0f MiB, longest window stall %.0f ms), find %.3f s (%s MiB), ratio %.2fx\n' \
    "$ours" "$(bench_field BM_FindNames peak_rss_MiB)" "$(bench_field BM_FindNames longest_stall_ms)" \
    "$find_t" "$(peak "find '$names' -name '*.jpg'")" "$(echo "$ours / $find_t" | bc -l)"
if command -v fdfind >/dev/null; then
    fd_t=$(best_of "fdfind -u -g '*.jpg' '$names'" 5)
    printf '       fdfind %.3f s (%s MiB), ratio %.2fx\n' "$fd_t" \
        "$(peak "fdfind -u -g '*.jpg' '$names'")" "$(echo "$ours / $fd_t" | bc -l)"
fi
for mode in 0 1; do
    ours=$(echo "$(bench_field "BM_FindContent/$mode" real_time) / 1000" | bc -l)
    flags=$([ "$mode" = 0 ] && echo -rli || echo -rl)
    grep_t=$(best_of "grep $flags quillon '$text'" 5)
    printf 'content (%s): ours %.3f s (peak RSS %.0f MiB), grep %s %.3f s (%s MiB), ratio %.2fx\n' \
        "$([ "$mode" = 0 ] && echo "any case" || echo "case sensitive")" "$ours" \
        "$(bench_field "BM_FindContent/$mode" peak_rss_MiB)" "$flags" "$grep_t" \
        "$(peak "grep $flags quillon '$text'")" "$(echo "$ours / $grep_t" | bc -l)"
done
