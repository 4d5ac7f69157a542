#!/usr/bin/env bash
# The layer check passes on the sources as they are (with no known exception left) and fails,
# naming the file, once a link or an include in any form goes up or sideways, an include lacks
# its link, or a header that reaches the OS is included outside platform/linux/ and zipengine/.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root/src" "$work/src"

out=$("$root/scripts/check-layers" "$work") ||
    { echo "FAIL: the sources as they are were refused: $out"; exit 1; }
! grep -q '^known:' <<<"$out" ||
    { echo "FAIL: a known exception is back: $out"; exit 1; }

# Each row: the file the report must name | a text it must hold (or empty) | then pairs of a
# file under src/ and a line appended to it.
count=0
while IFS='|' read -r -a row; do
    rm -rf "$work/src" && cp -r "$root/src" "$work/src"
    for ((i = 2; i < ${#row[@]}; i += 2)); do
        mkdir -p "$(dirname "$work/src/${row[i]}")"
        printf '%s\n' "${row[i + 1]}" >>"$work/src/${row[i]}"
    done
    if out=$("$root/scripts/check-layers" "$work"); then
        echo "FAIL: passed: ${row[*]:2}"; exit 1
    fi
    named=$(grep -v '^known:' <<<"$out" | grep -F -- "${row[0]}:") || true
    [ -n "$named" ] && grep -qF -- "${row[1]}" <<<"$named" ||
        { echo "FAIL: no '${row[1]}' for ${row[0]} after ${row[*]:2}: $out"; exit 1; }
    count=$((count + 1))
done <<'EOF'
src/common/Helpers.cpp||common/Helpers.cpp|#include "app/frmFileManager.h"
src/tree/TreePaths.cpp|does not link it|tree/TreePaths.cpp|#include "filelist/DirectoryListing.h"
src/filelist/DiskInfo.cpp|only platform/|filelist/DiskInfo.cpp|#include <unistd.h>
src/platform/Failure.cpp|, up (|platform/Failure.cpp|#include "app/frmFileManager.h"|CMakeLists.txt|target_link_libraries(platform PUBLIC app)
src/platform/Failure.cpp|only platform/linux/, zipengine/|platform/Failure.cpp|#include <unistd.h>
src/common/Helpers.cpp|does not link it|common/Helpers.cpp|#include "platform/linux/PosixFiles.h"
src/zipengine/ZipEngine.cpp|, sideways (|zipengine/ZipEngine.cpp|#include "platform/linux/PosixFiles.h"|CMakeLists.txt|target_link_libraries(zipengine PUBLIC platform_linux)
src/archive/ArchiveWork.cpp|, sideways (|archive/ArchiveWork.cpp|#include "find/FindRules.h"|CMakeLists.txt|target_link_libraries(archive PUBLIC find)
src/common/Helpers.cpp|, up (|common/Helpers.cpp|#include <app/frmFileManager.h>|CMakeLists.txt|target_link_libraries(common PUBLIC app)
src/tree/TreePaths.cpp|, up (|tree/TreePaths.cpp|#include "../app/frmFileManager.h"|CMakeLists.txt|target_link_libraries(tree PUBLIC app)
src/platform/Failure.cpp|, up (|platform/linux/LinuxPart.h|#pragma once|CMakeLists.txt|tq_library(platform_linux platform/linux platform)|platform/Failure.cpp|#include "linux/LinuxPart.h"
src/controls/ListView.cpp|, up (|controls/ListView.cpp|#include "drive/CDriveInfo.h"
src/filelist/DiskInfo.cpp|only platform/|filelist/DiskInfo.cpp|#include <QtCore/QFile>
src/find/FindWalker.cpp|only platform/|find/FindWalker.cpp|#include <filesystem>
src/desktop/SystemInfo.cpp|only platform/|desktop/SystemInfo.cpp|#include <QSaveFile>
src/common/LocaleFormats.cpp|only platform/|common/LocaleFormats.cpp|#include <ctime>
src/CMakeLists.txt|, sideways (|CMakeLists.txt|target_link_libraries(find PUBLIC archive)
src/CMakeLists.txt|, up (|CMakeLists.txt|tq_library(zipengine zipengine controls platform)
EOF
echo "check-layers: passes as is, refuses $count planted links and includes"
