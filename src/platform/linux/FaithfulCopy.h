#pragma once

#include "platform/FileTransfer.h"

#include <string>

namespace tq::platform {

// FileTransfer::copyFile on native paths: a file or link copied to `to` through a partial name
// beside it (NativeMove's ".<name>.tq-partial-XXXXXX"), with its data, holes, permissions,
// times, owner where allowed and extended attributes where kept. False when stopped.
bool copyNative(const std::string& from, const std::string& to, const CopyOptions& options,
                CopyWatch& watch);

// FileTransfer::folderFacts and setFolderFacts on native paths.
FolderFacts folderFactsNative(const std::string& folder);
void setFolderFactsNative(const std::string& to, const FolderFacts& facts);

} // namespace tq::platform
