#!/usr/bin/env bash
# Runs the Wayland window test ($1) on a headless weston of its own, in a runtime folder of its
# own. Exits 77 (skipped) with the reason where weston cannot start.
set -uo pipefail
test_program=$1
skip() { echo "skipped: $*"; exit 77; }
command -v weston >/dev/null || skip "weston is not installed"
runtime=$(mktemp -d /tmp/tq-wayland.XXXXXX) || skip "no temporary folder"
chmod 700 "$runtime"
log="$runtime/weston.log"
mkfifo "$runtime/events"
weston_pid=""
cleanup() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime
unset DISPLAY WAYLAND_DISPLAY
# weston 10 names its backends by module file, later ones by name.
backend=headless-backend.so
weston --help 2>&1 | grep -q 'headless-backend.so' || backend=headless
weston --backend=$backend --socket=tq-wayland --idle-time=0 --no-config > "$runtime/events" 2>&1 &
weston_pid=$!
# The shell is loaded once the socket listens; the log says so, or weston ends.
ready=false
exec 3< "$runtime/events"
while IFS= read -r line <&3; do
    echo "$line" >> "$log"
    case $line in
    *"Loading module"*shell*) ready=true; break ;;
    esac
done
# Keeps weston's output flowing once nobody reads the events.
cat <&3 >> "$log" &
exec 3<&-
$ready && [ -S "$runtime/tq-wayland" ] || skip "weston did not start: $(tail -n 3 "$log" | tr '\n' ' ')"
WAYLAND_DISPLAY=tq-wayland QT_QPA_PLATFORM=wayland "$test_program"
