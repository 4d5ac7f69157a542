#!/usr/bin/env bash
# Builds the Debian package of the program: <build>/tamsel-quillon_<version>_amd64.deb, with the
# menu entry, the icons, the AppStream description and the manual page, and its library
# dependencies worked out by dpkg-shlibdeps. Install it with
#   sudo apt-get install ./build-package/tamsel-quillon_*_amd64.deb
# Usage: scripts/package.sh [build folder]   (default build-package)
# The last line of its output names the package. Environment: TQ_BUILD_TYPE (default RelWithDebInfo), TQ_JOBS (parallel compilations; ninja's
# default when unset).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-package}
"$root/scripts/install-deps.sh" >&2
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${TQ_BUILD_TYPE:-RelWithDebInfo}" \
    -DTQ_BUILD_TESTS=OFF >/dev/null
ninja -C "$build" ${TQ_JOBS:+-j "$TQ_JOBS"} >&2
rm -f "$build"/tamsel-quillon_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/tamsel-quillon_*_amd64.deb)
echo "$deb"
