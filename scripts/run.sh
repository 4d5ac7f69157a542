#!/usr/bin/env bash
# Installs the packages, builds the program and starts it. Without a display it starts a virtual
# X server (Xvfb) and says so.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTQ_BUILD_TESTS=OFF >/dev/null
ninja -C "$root/build" tamsel-quillon
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting Tamsel Quillon inside a virtual X server (xvfb-run)."
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$root/build/src/tamsel-quillon"
fi
exec "$root/build/src/tamsel-quillon"
