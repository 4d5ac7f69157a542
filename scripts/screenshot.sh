#!/usr/bin/env bash
# Builds the program, starts it as on a first run (empty settings store, started from the
# repository's folder) on a virtual X server and saves a picture of its window.
# Usage: scripts/screenshot.sh [output.png]   (default docs/screenshot.png)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/docs/screenshot.png}")
"$root/scripts/install-deps.sh"
# The picture needs ImageMagick's import and xwininfo besides the program's own packages.
need=()
command -v import >/dev/null || need+=(imagemagick)
command -v xwininfo >/dev/null || need+=(x11-utils)
if [ ${#need[@]} -gt 0 ]; then
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTQ_BUILD_TESTS=OFF >/dev/null
ninja -C "$root/build" tamsel-quillon

work=$(mktemp -d /tmp/tq-shot.XXXXXX)
server=""
program=""
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null || true
    [ -n "$server" ] && kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody uses: Xvfb refuses one that is taken.
for _ in $(seq 20); do
    n=$((90 + RANDOM % 400))
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || break
done
export DISPLAY=:$n
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

# A first run: no stored settings, so the window opens at its first-run place and size and
# lists the folder it was started from.
cd "$root"
XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" "$root/build/src/tamsel-quillon" \
    2>"$work/program.log" &
program=$!
window=""
for _ in $(seq 300); do
    if ! kill -0 "$program" 2>/dev/null; then
        echo "The program ended before its window appeared:" >&2
        cat "$work/program.log" >&2
        exit 1
    fi
    window=$(xwininfo -root -tree 2>/dev/null | awk '/"Tamsel Quillon   --->  /{print $1; exit}')
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "The window did not appear." >&2; exit 1; }
sleep 1 # the first paints and the clock's first tick
mkdir -p "$(dirname "$out")"
import -window "$window" "$out"
echo "Saved $out"
