# A shown folder of 100,000 files while another writer adds 10,000 more: the window's longest
# stall until the list shows them all (goal: at most 50 ms), and the listings the folder's watch
# made on the way. No peer: the other file managers have no such figure to read.
set -euo pipefail
bench_run watch_bench
printf 'a shown folder of 100000 files while 10000 appear: longest window stall %.0f ms, %.0f listings, all shown in %.3f s\n' \
    "$(bench_field BM_FilesAppearWhileShown longest_stall_ms)" \
    "$(bench_field BM_FilesAppearWhileShown listings)" \
    "$(echo "$(bench_field BM_FilesAppearWhileShown real_time) / 1000" | bc -l)"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
