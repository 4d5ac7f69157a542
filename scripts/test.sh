#!/usr/bin/env bash
# Installs the packages, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# the whole test suite.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build-tests" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTQ_SANITIZE=ON >/dev/null
ninja -C "$root/build-tests"
cd "$root/build-tests"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure
