#!/usr/bin/env bash
# Runs the accessibility walk (tests/a11y/walk_names.py) over the program ($1) on an X server
# and a session bus of its own, where the accessibility bus starts on demand. Exits 77
# (skipped) with the reason where any of them is missing.
set -uo pipefail
program=$1
here=$(cd "$(dirname "$0")/.." && pwd)
skip() { echo "skipped: $*"; exit 77; }
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed (dbus-daemon)"
command -v xvfb-run >/dev/null || skip "xvfb-run is not installed (xvfb)"
[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] ||
    skip "the accessibility bus is not installed (at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "pyatspi is not installed (python3-pyatspi)"
# The session bus complains about its file limit where it may not raise it: not our concern.
dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \
    /usr/bin/python3 "$here/a11y/walk_names.py" "$program" 2> >(grep -v 'fd limit' >&2)
