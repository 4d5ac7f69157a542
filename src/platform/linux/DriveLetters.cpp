#include "platform/linux/DriveLetters.h"

#include "platform/Failure.h"
#include "platform/linux/AtomicFile.h"
#include "platform/linux/UserFolders.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace tq::platform {

namespace {

// Identities may hold any byte (mount points); keep each on one line.
std::string escapeIdentity(const std::string& identity) {
    std::string out;
    for (unsigned char c : identity) {
        if (c < 0x20 || c == '%' || c == 0x7F) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string unescapeIdentity(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

DriveLetters::DriveLetters(std::string file) : m_file(std::move(file)) {}

std::string DriveLetters::defaultFile() {
    const std::string state = xdgFolder("XDG_STATE_HOME", "/.local/state");
    if (state.empty())
        return {}; // no home: nothing is remembered
    return state + "/tamsel-quillon/drive-letters";
}

std::vector<DriveLetters::Record> DriveLetters::load() const {
    std::vector<Record> records;
    if (m_file.empty())
        return records;
    std::ifstream in(m_file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() < 3 || line[0] < 'D' || line[0] > 'Z' || line[1] != ' ')
            continue;
        try {
            records.push_back({QChar(line[0]), unescapeIdentity(line.substr(2))});
        } catch (const std::exception&) {
            // A damaged line only loses that volume's letter.
        }
    }
    return records;
}

void DriveLetters::save(const std::vector<Record>& records) {
    if (m_file.empty())
        return;
    std::ostringstream text;
    for (const Record& r : records)
        text << char(r.letter.unicode()) << ' ' << escapeIdentity(r.identity) << '\n';
    // Written aside and renamed, so that a second copy of the program never reads half a file.
    // A state that cannot be saved costs only the letters' memory: the drives are still listed.
    try {
        if (!makeFolders(m_file.substr(0, m_file.find_last_of('/')), 0700))
            throw failureFromErrno(errno);
        writeFileAtomically(m_file, QByteArray::fromStdString(text.str()));
    } catch (const Failure& failure) {
        m_saveFailure = failure;
    }
}

void DriveLetters::assign(std::vector<Volume>& volumes) {
    m_saveFailure.reset();
    std::vector<Record> records = load();
    const std::vector<Record> before = records;
    auto taken = [&](QChar letter) {
        return std::any_of(volumes.begin(), volumes.end(),
                           [&](const Volume& v) { return v.letter == letter; });
    };
    auto recordOf = [&](const std::string& identity) {
        return std::find_if(records.begin(), records.end(),
                            [&](const Record& r) { return r.identity == identity; });
    };

    // Remembered volumes first, so that a newcomer never takes a letter that is owed.
    for (Volume& v : volumes) {
        if (!v.letter.isNull())
            continue;
        const auto r = recordOf(v.identity);
        if (r != records.end() && !taken(r->letter))
            v.letter = r->letter;
    }
    for (Volume& v : volumes) {
        if (!v.letter.isNull())
            continue;
        QChar pick;
        for (char16_t c = u'D'; c <= u'Z' && pick.isNull(); ++c)
            if (!taken(QChar(c)) && std::none_of(records.begin(), records.end(),
                                                 [&](const Record& r) { return r.letter == c; }))
                pick = QChar(c);
        // Every free letter is owed to an absent volume: the one seen longest ago gives it up.
        for (auto r = records.begin(); pick.isNull() && r != records.end(); ++r)
            if (!taken(r->letter))
                pick = r->letter;
        if (pick.isNull())
            continue;
        v.letter = pick;
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [&](const Record& r) { return r.letter == pick; }),
                      records.end());
    }

    // Present volumes become the most recently seen, in letter order.
    std::vector<Volume*> present;
    for (Volume& v : volumes)
        if (v.letter >= u'D' && !v.identity.empty())
            present.push_back(&v);
    std::sort(present.begin(), present.end(),
              [](const Volume* a, const Volume* b) { return a->letter < b->letter; });
    for (const Volume* v : present) {
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [&](const Record& r) {
                                         return r.identity == v->identity || r.letter == v->letter;
                                     }),
                      records.end());
        records.push_back({v->letter, v->identity});
    }

    const bool changed = records.size() != before.size() ||
                         !std::equal(records.begin(), records.end(), before.begin(),
                                     [](const Record& a, const Record& b) {
                                         return a.letter == b.letter && a.identity == b.identity;
                                     });
    if (changed)
        save(records);
}

} // namespace tq::platform
