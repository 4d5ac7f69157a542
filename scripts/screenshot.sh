#!/usr/bin/env bash
# Builds the program, starts it on a virtual X server with a stored placement of 1100 x 700
# pixels on a folder of varied files, and saves a picture of its window: the tree's names, the
# columns and the status bar can be read whole. (A real first run opens smaller.)
# Usage: scripts/screenshot.sh [output.png]   (default docs/screenshot.png)
#   QT_SCALE_FACTOR=2 scripts/screenshot.sh ...   the window at twice the scale, on a screen as
#                                                 many times larger
#   TQ_SHOT_THEME=dark scripts/screenshot.sh ...  under a dark desktop colour scheme, given to
#                                                 the toolkit as a KDE session gives it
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

# Beside few other folders, so the tree, which opens down to the folder shown, reads well.
work=$(mktemp -d /var/tmp/tq-shot.XXXXXX)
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
scale=${QT_SCALE_FACTOR:-1}
screen_size="$(echo "1280 * $scale / 1" | bc)x$(echo "800 * $scale / 1" | bc)"
Xvfb "$DISPLAY" -screen 0 "${screen_size}x24" -nolisten tcp >/dev/null 2>&1 &
server=$!
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

# A folder of the kind a user keeps: mixed case, spaces, several types, sizes from nothing to
# gigabytes (sparse), dates over a few years.
docs="$work/Documents"
mkdir -p "$docs/Old letters"
printf 'Meeting at ten.\n' >"$docs/notes.txt"
head -c 48213 /dev/urandom >"$docs/Holiday photo.jpg"
head -c 1536 /dev/urandom >"$docs/icon.png"
head -c 734002 /dev/urandom >"$docs/Annual Report 2026.pdf"
head -c 20480 /dev/urandom >"$docs/budget.ods"
printf '# Read me\n' >"$docs/README.md"
: >"$docs/empty.log"
truncate -s 5368709120 "$docs/Debian 12 backup.iso"
head -c 3210 /dev/urandom >"$docs/song.mp3"
printf 'x' >"$docs/NOEXT"
(cd "$docs" && zip -q -r "letters.zip" "notes.txt" "README.md")
touch -d "2024-03-08 09:15:00" "$docs/Annual Report 2026.pdf" "$docs/budget.ods"
touch -d "2025-11-30 18:42:10" "$docs/Holiday photo.jpg" "$docs/song.mp3"
touch -d "2026-12-15 14:30:05" "$docs/notes.txt" "$docs/README.md" "$docs/letters.zip"

# The stored placement (twips: 15 to a pixel at 96 dpi) and folder, as a saved run leaves them;
# C: is the root folder, and the store writes a backslash doubled.
mkdir -p "$work/config/Tamsel Quillon"
folder='C:'$(printf '%s/' "$docs" | sed 's|/|\\\\|g')
cat >"$work/config/Tamsel Quillon/settings.ini" <<INI
[Settings]
MainLeft=1500
MainTop=750
MainWidth=16500
MainHeight=10500
Maximized=0
Directory=$folder
INI

# A dark colour scheme where the session's settings keep it (Breeze Dark's colours).
session=()
if [ "${TQ_SHOT_THEME:-}" = dark ]; then
    cat >"$work/config/kdeglobals" <<KDE
[KDE]
widgetStyle=Fusion
[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
[Colors:View]
BackgroundNormal=35,38,41
ForegroundNormal=239,240,241
ForegroundLink=41,128,185
[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=239,240,241
[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
KDE
    session=(XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5)
fi

cd "$root"
env "${session[@]}" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" "$root/build/src/tamsel-quillon" \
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
