/*
 * Reads mounts, block devices and disk names from /proc, /sys, /dev and udev's records, and
 * relabels a volume through UDisks2. The kernel name, such as "sda1", ties the results together:
 * blockDevice() reports it, uuids() and labels() are keyed by it, and setLabel() takes it. Nothing
 * is cached. A file that cannot be read counts as empty text and a folder that cannot be opened as
 * an empty list, so a failed read shows up as absent data and not as an error.
 */
#include "platform/linux/LinuxSystemView.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <limits.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace tq::platform {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

std::string baseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string readSmallFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // Streamed to the end and not sized first, since files under /proc report a size of 0.
    text << in.rdbuf();
    return text.str();
}

std::string realPath(const std::string& path) {
    char buffer[PATH_MAX];
    return ::realpath(path.c_str(), buffer) ? std::string(buffer) : std::string();
}

std::vector<std::string> folderNames(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        ::closedir(dir);
    }
    // readdir() promises no order. Sorting keeps results the same from call to call, and
    // diskLinks() relies on it when two links name one device.
    std::sort(names.begin(), names.end());
    return names;
}

// Kernel name of the device each /dev/disk/<kind> link points at -> the link's name.
std::map<std::string, std::string> diskLinks(const std::string& folder) {
    std::map<std::string, std::string> links;
    for (const std::string& name : folderNames(folder)) {
        const std::string target = realPath(folder + "/" + name);
        // A dangling link resolves to nothing and is skipped. emplace() keeps the first entry, so
        // of several links to one device the first in sorted order counts.
        if (!target.empty())
            links.emplace(baseName(target), name);
    }
    return links;
}

} // namespace

std::string LinuxSystemView::mountInfo() {
    return readSmallFile("/proc/self/mountinfo");
}

std::optional<BlockDevice> LinuxSystemView::blockDevice(const std::string& path) {
    if (!startsWith(path, "/dev/"))
        return std::nullopt;
    // Links are followed first, so "/dev/mapper/data" may become "/dev/dm-0"; the /sys and udev
    // lookups below need that kernel name.
    const std::string device = realPath(path);
    struct stat st;
    if (device.empty() || ::stat(device.c_str(), &st) != 0 || !S_ISBLK(st.st_mode))
        return std::nullopt;
    BlockDevice block;
    block.name = baseName(device);
    // A partition's own folder has no "removable"; its disk (the parent folder) does.
    const std::string sys = realPath("/sys/class/block/" + block.name);
    // For sda1 the resolved folder ends in "block/sda/sda1", so "/.." leads to sda, whose flag is
    // "1" or "0". If neither file can be read, the device counts as not removable.
    std::string flag = readSmallFile(sys + "/removable");
    if (flag.empty())
        flag = readSmallFile(sys + "/../removable");
    block.removable = startsWith(flag, "1");
    // udev's record of the device names the file system a FUSE driver serves from it.
    const std::string record =
        readSmallFile("/run/udev/data/b" + std::to_string(major(st.st_rdev)) + ":" +
                      std::to_string(minor(st.st_rdev)));
    const std::string key = "E:ID_FS_TYPE=";
    // The value runs from the end of the key to the line break. Without a line break the computed
    // length is huge, and substr() stops at the end of the record.
    if (const size_t at = record.find(key); at != std::string::npos)
        block.fsType = record.substr(at + key.size(), record.find('\n', at) - at - key.size());
    return block;
}

std::vector<std::string> LinuxSystemView::diskNames() {
    return folderNames("/sys/block");
}

std::map<std::string, std::string> LinuxSystemView::uuids() {
    return diskLinks("/dev/disk/by-uuid");
}

std::map<std::string, std::string> LinuxSystemView::labels() {
    return diskLinks("/dev/disk/by-label");
}

bool LinuxSystemView::isDirectory(const std::string& path) {
    // The kernel's cached type is enough: asking a network file system afresh would hold up the
    // drive map (and the start) for as long as a stalled share does not answer.
    struct statx st;
    return ::statx(AT_FDCWD, path.c_str(), AT_STATX_DONT_SYNC, STATX_TYPE, &st) == 0 &&
           S_ISDIR(st.stx_mode);
}

bool LinuxSystemView::setLabel(const std::string& kernelName, const QString& label) {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.UDisks2"), udisksBlockPath(kernelName),
        QStringLiteral("org.freedesktop.UDisks2.Filesystem"), QStringLiteral("SetLabel"));
    // SetLabel takes a map of options after the label; it is sent empty.
    call << label << QVariantMap();
    call.setInteractiveAuthorizationAllowed(true);
    // Long enough for the user to answer the password prompt.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 120000);
    // The call blocks this thread for up to two minutes (120000 ms). A refusal, a missing service
    // or a timeout comes back as an error message, so only a true method reply counts as success.
    return reply.type() == QDBusMessage::ReplyMessage;
}

QString udisksBlockPath(const std::string& kernelName) {
    QString path = QStringLiteral("/org/freedesktop/UDisks2/block_devices/");
    // Unsigned, so that a byte such as 0xC3 is written as "_c3" and not as a negative number. The
    // underscore is escaped as well ("_5f"), which keeps different names from sharing a path.
    for (unsigned char c : kernelName) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            path += QChar(c);
        else
            path += QStringLiteral("_%1").arg(c, 2, 16, QChar(u'0'));
    }
    return path;
}

} // namespace tq::platform
