#include "platform/linux/TrashGuard.h"

#include "platform/Failure.h"

#include <sys/stat.h>

namespace tq::platform {

void refuseTrashFolder(const DriveMap& map, const std::string& native) {
    const std::string& files = map.recycledFolder();
    struct stat target;
    if (files.empty() || ::lstat(native.c_str(), &target) != 0 || !S_ISDIR(target.st_mode))
        return;
    const std::string trash = files.substr(0, files.find_last_of('/'));
    for (const std::string& own : {files, trash, trash + "/info"}) {
        struct stat st;
        if (::stat(own.c_str(), &st) == 0 && st.st_dev == target.st_dev &&
            st.st_ino == target.st_ino)
            throw Failure(errors::PathFileAccessError, errorText(errors::PathFileAccessError));
    }
}

} // namespace tq::platform
