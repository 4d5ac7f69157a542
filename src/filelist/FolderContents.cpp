#include "filelist/FolderContents.h"

#include "controls/ListModelOrder.h"

#include "common/Helpers.h"
#include "platform/DriveMap.h"
#include "platform/Files.h"
#include "platform/LocalTime.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <unordered_map>

namespace tq {

namespace {

// With is_transparent on both hash and equality, the maps can be searched by a view without
// building a QString for each file.
struct ViewHash {
    using is_transparent = void;
    size_t operator()(QStringView text) const { return qHash(text); }
};
struct ViewEqual {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const { return a == b; }
};

// The extensions of a listing, each made lower case once: most files share a few.
class ExtensionTable {
public:
    explicit ExtensionTable(QStringList& exts) : m_exts(exts) {}

    // GetExt's rule on a name in place: the text after the last point when at least two
    // characters follow it.
    uint32_t of(QStringView name) {
        // Without a point p ends at -1 and the extension is empty. "a.cc" gives "cc", but "a.c"
        // gives none.
        qsizetype p = name.size() - 1;
        while (p >= 0 && name[p] != u'.')
            --p;
        const QStringView raw = p >= 0 && p + 1 < name.size() - 1 ? name.mid(p + 1) : QStringView();
        // Short ASCII extensions, the most, are found by their packed characters first.
        uint64_t packed = static_cast<uint64_t>(raw.size());
        // The length takes the low byte and up to seven characters the others, so "txt" packs to
        // 0x74787403 and equal values mean equal extensions.
        bool short_ = raw.size() <= 7;
        for (qsizetype i = 0; short_ && i < raw.size(); ++i) {
            short_ = raw[i].unicode() < 0x80;
            packed |= static_cast<uint64_t>(raw[i].unicode()) << (8 * (i + 1));
        }
        // The top eight bits of the product pick one of 256 slots. A collision merely replaces the
        // slot, as the maps still hold every index.
        Slot& slot = m_recent[(packed * 0x9E3779B97F4A7C15ull) >> 56];
        if (short_ && slot.used && slot.packed == packed)
            return slot.id;
        const uint32_t id = lookUp(raw);
        if (short_)
            slot = {packed, id, true};
        return id;
    }

private:
    uint32_t lookUp(QStringView raw) {
        const auto known = m_raw.find(raw);
        if (known != m_raw.end())
            return known->second;
        const QString lower = raw.toString().toLower();
        auto id = m_lower.find(QStringView(lower));
        if (id == m_lower.end()) {
            // The new index is the list's size before the append, so these two steps belong
            // together. "TXT" and "txt" get separate raw entries with the same index.
            id = m_lower.emplace(lower, static_cast<uint32_t>(m_exts.size())).first;
            m_exts.append(lower);
        }
        m_raw.emplace(raw.toString(), id->second);
        return id->second;
    }

    struct Slot {
        uint64_t packed = 0;
        uint32_t id = 0;
        // An empty extension packs to 0, just like an untouched slot; this flag tells them apart.
        bool used = false;
    };

    QStringList& m_exts;
    std::array<Slot, 256> m_recent{};
    std::unordered_map<QString, uint32_t, ViewHash, ViewEqual> m_raw;   // as in the name
    std::unordered_map<QString, uint32_t, ViewHash, ViewEqual> m_lower; // lower case
};

constexpr uint32_t NotPlain = platform::attr::Directory | platform::attr::Hidden |
                              platform::attr::System | platform::attr::Volume;

// The record of an item of the bin as its row shows it.
BinFacts binFacts(platform::Files& files, const QString& item) {
    BinFacts facts;
    const std::optional<platform::BinRecord> record = files.binRecord(item);
    if (!record)
        return facts;
    const QString folder = parentFolderOf(record->originalPath);
    facts.originalLocation = folder.size() > 3 ? folder.chopped(1) : folder;
    if (record->deleted.isValid()) {
        facts.deletedDay = record->deleted.date().toJulianDay();
        facts.deletedSecs = record->deleted.time().msecsSinceStartOfDay() / 1000;
    }
    return facts;
}

} // namespace

QStringList FolderExtensions(platform::Files& files, const QString& folder, int most) {
    QStringList exts;
    ExtensionTable table(exts);
    const auto finder = files.findFirst(folder, platform::FindDetail::NamesAndKinds);
    platform::FileEntry entry;
    // Skipped entries do not count towards the limit, which is tested first so that no entry is
    // fetched beyond it.
    for (int seen = 0; seen < most && finder->next(entry);) {
        if (entry.attributes & NotPlain || entry.name.startsWith(u'.'))
            continue;
        table.of(entry.name);
        ++seen;
    }
    return exts;
}

FolderContents ReadFolderFiles(platform::Files& files, platform::Clock& clock,
                               const QString& folder, const ListFilter& filter) {
    return ReadFolderFiles(files, clock, folder, filter, {});
}

FolderContents ReadFolderFiles(platform::Files& files, platform::Clock& clock,
                               const QString& folder, const ListFilter& filter,
                               const EarlyRows& early) {
    using namespace platform;
    // The clock is looked at every so many entries only.
    constexpr uint32_t EarlyCheckEvery = 4096;
    const auto started = std::chrono::steady_clock::now();
    bool earlyGiven = !early.take;
    uint32_t seen = 0;
    FolderContents contents;
    contents.folder = folder;
    ExtensionTable exts(contents.exts);
    // Files written in the same second share their local time: converted once.
    LocalWallClocks clocks(clock);
    int64_t lastSecs = 0;
    QDate date;
    QTime time;
    bool converted = false;
    // Without a filter (files, every name) one test per entry, as before filters were.
    const bool everyName = filter.passesEveryName();
    // What the bin holds is what was deleted, folders too: each can be put back.
    const bool bin = DriveMap::isRecycledFolder(folder);
    const uint32_t skipped = filter.showsFolders() || bin ? NotPlain & ~attr::Directory : NotPlain;
    const bool filesToo = filter.showsFiles();
    uint32_t folderKind = UINT32_MAX; // the folders' place in exts, once there is one
    files.readFolder(folder, FindDetail::Full, [&](const EntryFacts& entry) {
        // A link that leads to no file or folder (its target is gone) is still a file the user
        // made, a shortcut: it is listed as a plain file, as a link to a file is.
        const bool danglingLink = entry.isLink && !(entry.attributes & attr::Directory);
        const uint32_t attributes = danglingLink && (entry.attributes & attr::System)
                                        ? (entry.attributes & ~attr::System) | attr::Archive
                                        : entry.attributes;
        if (attributes & skipped || entry.name.startsWith(u'.'))
            return;
        const bool isFolder = attributes & attr::Directory;
        if ((!isFolder && !filesToo && !bin) || (!everyName && !filter.matches(entry.name)))
            return;
        if (!converted || entry.lastWriteSecs != lastSecs) {
            clocks.convert(entry.lastWriteSecs, date, time);
            lastSecs = entry.lastWriteSecs;
            converted = true;
        }
        FolderFile file;
        file.size = isFolder ? 0 : entry.size;
        file.localDay = date.isValid() ? date.toJulianDay() : FolderFile::NoDay;
        file.localSecs = time.isValid() ? time.msecsSinceStartOfDay() / 1000 : -1;
        file.nameStart = static_cast<uint32_t>(contents.names.size());
        file.nameLength = static_cast<uint16_t>(entry.name.size());
        file.attributes = static_cast<uint8_t>(attributes);
        if (isFolder) {
            if (folderKind == UINT32_MAX) {
                folderKind = static_cast<uint32_t>(contents.exts.size());
                contents.exts.append(FolderContents::FolderKind());
            }
            file.ext = folderKind;
        } else {
            file.ext = exts.of(entry.name);
        }
        contents.names.append(entry.name);
        contents.files.push_back(file);
        if (bin)
            contents.bin.push_back(binFacts(files, folder + entry.name.toString()));
        if (!earlyGiven && ++seen % EarlyCheckEvery == 0 &&
            std::chrono::steady_clock::now() - started >= early.after) {
            earlyGiven = true;
            early.take(contents);
        }
    });
    // The names' room is given back in place (a large buffer is remapped, not copied). The
    // files' room past the last is never written, so it holds no memory: shrinking the vector
    // would copy every file at the listing's peak, both copies at once.
    contents.names.squeeze();
    return contents;
}

FolderContents firstFiles(const FolderContents& contents, size_t count) {
    FolderContents first;
    first.folder = contents.folder;
    first.exts = contents.exts;
    count = std::min(count, contents.files.size());
    first.files.assign(contents.files.begin(),
                       contents.files.begin() + static_cast<std::ptrdiff_t>(count));
    if (count > 0) {
        const FolderFile& last = first.files.back();
        first.names = contents.names.left(last.nameStart + last.nameLength);
    }
    return first;
}

void sortByName(FolderContents& contents, bool ascending) {
    const std::vector<FolderFile>& files = contents.files;
    contents.nameOrder.resize(files.size());
    std::iota(contents.nameOrder.begin(), contents.nameOrder.end(), 0u);
    // An order of its own: the collator it holds serves one thread at a time.
    const controls::CaselessOrder order{QLocale()};
    order.sort(
        contents.nameOrder, files.size(), [&](uint32_t i) { return contents.name(files[i]); },
        ascending);
    contents.nameOrderAscending = ascending;
}

} // namespace tq
