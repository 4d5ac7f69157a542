/*
 * Turns mountinfo text into MountEntry records and answers questions about their options.
 * parseMountInfo() cuts the text into lines and space-separated fields as views into the caller's
 * buffer, then copies what it keeps into strings, so the entries outlive the text.
 */
#include "platform/linux/MountInfo.h"

#include <charconv>

namespace tq::platform {

namespace {

std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && line[pos] == ' ')
            ++pos;
        if (pos >= line.size())
            break;
        const size_t end = line.find(' ', pos);
        fields.push_back(line.substr(pos, end == std::string_view::npos ? end : end - pos));
        pos = end == std::string_view::npos ? line.size() : end;
    }
    return fields;
}

// The whole field must be a number that fits: "12a", an empty field and an overflow all fail.
bool toInt(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Compares whole items, so "ro" is not found in "errors=remount-ro".
bool listHas(std::string_view list, std::string_view option) {
    size_t pos = 0;
    while (pos <= list.size()) {
        size_t comma = list.find(',', pos);
        if (comma == std::string_view::npos)
            comma = list.size();
        if (list.substr(pos, comma - pos) == option)
            return true;
        pos = comma + 1;
    }
    return false;
}

bool isOctal(char c) {
    return c >= '0' && c <= '7';
}

} // namespace

bool MountEntry::readOnly() const {
    return hasOption("ro");
}

bool MountEntry::hasOption(std::string_view option) const {
    return listHas(mountOptions, option) || listHas(superOptions, option);
}

std::string decodeMountField(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) &&
            isOctal(field[i + 2]) && isOctal(field[i + 3])) {
            // Three octal digits make one byte: for \040, 0 * 64 + 4 * 8 + 0 = 32, a space.
            out += static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) |
                                     (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

std::vector<MountEntry> parseMountInfo(std::string_view text) {
    std::vector<MountEntry> entries;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::vector<std::string_view> f = splitFields(text.substr(pos, end - pos));
        pos = end + 1;

        // id parent major:minor root mountpoint options [optional fields...] - type source super
        size_t dash = 6;
        // The number of optional fields varies and may be zero, so the separator is searched for
        // from index 6, the first place it can be.
        while (dash < f.size() && f[dash] != "-")
            ++dash;
        // Type and source must follow the separator. As `dash` is at least 6, passing this also
        // guarantees that f[0] to f[5] exist.
        if (dash + 2 >= f.size())
            continue;
        MountEntry e;
        if (!toInt(f[0], e.id) || !toInt(f[1], e.parentId))
            continue;
        e.device = std::string(f[2]);
        e.root = decodeMountField(f[3]);
        e.mountPoint = decodeMountField(f[4]);
        e.mountOptions = std::string(f[5]);
        e.fsType = decodeMountField(f[dash + 1]);
        e.source = decodeMountField(f[dash + 2]);
        if (dash + 3 < f.size())
            e.superOptions = std::string(f[dash + 3]);
        entries.push_back(std::move(e));
    }
    return entries;
}

} // namespace tq::platform
