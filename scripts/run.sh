#!/usr/bin/env bash
# Installs the packages, builds the program and starts it. Without a display it starts a virtual
# X server (Xvfb), says so and says how to stop it and how to see it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTQ_BUILD_TESTS=OFF >/dev/null
ninja -C "$root/build" tamsel-quillon

# Qt wants a private runtime folder; a bare session (ssh, a container) may have none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d /tmp/tq-runtime.XXXXXX)
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat <<'TEXT'
No display found: starting Tamsel Quillon inside a virtual X server (xvfb-run).
Its window is drawn off screen, so nothing appears here:
  - press Ctrl+C to stop it;
  - ./scripts/screenshot.sh starts it the same way and saves a picture of its window
    (docs/screenshot.png) to look at;
  - to use it, run this script in a desktop session (or over ssh -X).
TEXT
    xvfb-run -a -s "-screen 0 1280x800x24" "$root/build/src/tamsel-quillon"
    exit
fi
"$root/build/src/tamsel-quillon"
