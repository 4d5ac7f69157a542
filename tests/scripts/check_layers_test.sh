#!/usr/bin/env bash
# The layer check passes on the sources as they are and fails, naming the file, once a lower
# layer includes a header of the window's folder or an OS header outside platform/.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root/src" "$work/src"

"$root/scripts/check-layers" "$work" || { echo "FAIL: the sources as they are were refused"; exit 1; }

plant() { # file line expected-text
    cp -r "$root/src/." "$work/src/"
    printf '%s\n' "$2" >>"$work/src/$1"
    if out=$("$root/scripts/check-layers" "$work"); then
        echo "FAIL: '$2' in $1 passed"; exit 1
    fi
    grep -q "$3" <<<"$out" || { echo "FAIL: report does not name $3: $out"; exit 1; }
}
plant common/Helpers.cpp '#include "app/frmFileManager.h"' 'src/common/Helpers.cpp'
plant tree/TreePaths.cpp '#include "filelist/DirectoryListing.h"' 'does not link it'
plant filelist/DiskInfo.cpp '#include <unistd.h>' 'only platform/'
echo "check-layers: passes as is, refuses three planted includes"
