# Pictures the image viewer shows: a 6000 x 8000 JPEG and a 4000 x 4000 8-bit PCX (both made
# here with ImageMagick from the same noise-and-gradient picture), decoded and shown by ours
# beside ImageMagick's `convert` of the same file to PPM.
set -euo pipefail
jpeg=$TQ_BENCH_WORK/photo.jpg
pcx=$TQ_BENCH_WORK/picture.pcx
[ -f "$jpeg" ] || convert -size "$(sized 6000x8000 600x800)" plasma:fractal -seed 7 -quality 90 "$jpeg"
[ -f "$pcx" ] || convert -size "$(sized 4000x4000 400x400)" plasma:fractal -seed 7 -colors 256 -type Palette "$pcx"
export TQ_BENCH_JPEG=$jpeg TQ_BENCH_PCX=$pcx
bench_run picture_bench
jpeg_ours=$(echo "$(bench_field BM_ShowJpeg real_time) / 1000" | bc -l)
pcx_ours=$(echo "$(bench_field BM_ShowPcx real_time) / 1000" | bc -l)
rss=$(bench_field BM_ShowJpeg peak_rss_MiB)
jpeg_peer=$(best_of "convert '$jpeg' '$TQ_BENCH_WORK/out.ppm'" 3)
pcx_peer=$(best_of "convert '$pcx' '$TQ_BENCH_WORK/out.ppm'" 3)
printf 'JPEG 6000x8000: ours %.3f s (peak %.0f MiB), convert to PPM %.3f s, ratio %.2fx\n' \
    "$jpeg_ours" "$rss" "$jpeg_peer" "$(echo "$jpeg_ours / $jpeg_peer" | bc -l)"
printf 'PCX 4000x4000 8-bit: ours %.3f s, convert to PPM %.3f s, ratio %.2fx\n' \
    "$pcx_ours" "$pcx_peer" "$(echo "$pcx_ours / $pcx_peer" | bc -l)"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
