#include "zipengine/UnzipRun.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

// Reading an entry's data: opening it with the run's password, checking what comes out, and
// starting it over when a password that passed the encryption header's check proves wrong.
namespace tq::platform {

namespace {

constexpr int64_t ServiceEvery = 4 << 20; // bytes between progress reports within an entry

// Errors of zip_fread that come from reading the archive rather than from what its data is.
bool isReadError(int code) {
    return code == ZIP_ER_READ || code == ZIP_ER_SEEK || code == ZIP_ER_TELL ||
           code == ZIP_ER_MEMORY || code == ZIP_ER_CANCELLED;
}

} // namespace

zip_file_t* UnzipRun::open(const UnzipEntry& entry, Outcome& outcome) {
    if (!entry.encrypted) {
        zip_file_t* file = zip_fopen_index(m_archive, entry.index, 0);
        if (!file) {
            const int code = zip_error_code_zip(zip_get_error(m_archive));
            outcome = code == ZIP_ER_COMPNOTSUPP ? Outcome::Unsupported : Outcome::Failed;
            say("error: " + entry.name + ": " + zip_strerror(m_archive) + "\n");
        }
        return file;
    }
    if (!zip_encryption_method_supported(entry.st.encryption_method, 0)) {
        say("skipping: " + entry.name + "  unsupported encryption method\n");
        outcome = Outcome::Unsupported;
        return nullptr;
    }
    zip_file_t* file = nullptr;
    outcome = withPassword(entry, [&](const std::string& password) {
        file = zip_fopen_index_encrypted(m_archive, entry.index, 0, password.c_str());
        if (file)
            return Try::Fits;
        if (zip_error_code_zip(zip_get_error(m_archive)) == ZIP_ER_WRONGPASSWD)
            return Try::Wrong;
        say("error: " + entry.name + ": " + zip_strerror(m_archive) + "\n");
        return Try::Failed;
    });
    return file;
}

bool UnzipRun::askPassword(const UnzipEntry& entry) {
    std::vector<char> buffer(256, '\0');
    const std::string prompt = "Enter password for " + entry.name + ": ";
    if (!m_functions.password ||
        m_functions.password(buffer.data(), static_cast<int>(buffer.size()), prompt.c_str(),
                             entry.name.c_str()) != 0) {
        return false;
    }
    buffer.back() = '\0';
    m_password = buffer.data();
    m_havePassword = true;
    m_passwordProven = false;
    return true;
}

UnzipRun::Outcome UnzipRun::withPassword(const UnzipEntry& entry,
                                         const std::function<Try(const std::string&)>& attempt) {
    // The password given for one entry is tried on the next ones; a new one is asked for only
    // when it does not fit.
    for (int round = 0; round < 2; ++round) {
        if ((!m_havePassword || round > 0) && !askPassword(entry))
            break;
        switch (attempt(m_password)) {
        case Try::Fits:
            return Outcome::Done;
        case Try::Failed:
            return Outcome::Failed;
        case Try::Wrong:
            break;
        }
    }
    say("skipping: " + entry.name + "  incorrect password\n");
    return Outcome::BadPassword;
}

UnzipRun::Outcome UnzipRun::read(const UnzipEntry& entry, const Sink& sink,
                                 const std::function<bool()>& restart) {
    // The header's check lets 1 wrong password in 256 through (AES's verifier 1 in 65,536);
    // such a one shows itself only in the data, as a bad CRC, bad compressed data or a wrong
    // authentication code. Until a password has brought one entry out whole, bad data is taken
    // for a wrong password: what was written goes, the password is asked for again and the
    // entry starts over. Given once more, a password whose data was bad is believed, and the
    // entry reported damaged.
    std::vector<std::string> refused;
    for (;;) {
        const int64_t doneBefore = m_done;
        std::string fault;
        const Outcome outcome = readOnce(entry, sink, fault);
        if (outcome == Outcome::Done && entry.encrypted)
            m_passwordProven = true;
        if (fault.empty())
            return outcome;
        if (!entry.encrypted || m_passwordProven) {
            say("error: " + entry.name + ": " + fault + "\n");
            return outcome;
        }
        refused.push_back(m_password);
        m_done = doneBefore;
        if (restart && !restart()) {
            say("error: " + entry.name + ": " + std::strerror(errno) + "\n");
            return errno == ENOSPC ? Outcome::Disk : Outcome::Failed;
        }
        if (!askPassword(entry)) {
            say("skipping: " + entry.name + "  incorrect password\n");
            return Outcome::BadPassword;
        }
        if (std::find(refused.begin(), refused.end(), m_password) != refused.end()) {
            say("error: " + entry.name + ": " + fault + "\n");
            return outcome;
        }
    }
}

UnzipRun::Outcome UnzipRun::readOnce(const UnzipEntry& entry, const Sink& sink,
                                     std::string& fault) {
    // AE-2 entries store a CRC of 0 (an AE-1 entry with data whose CRC is 0 goes the same way,
    // its authentication code checked all the same).
    if (entry.aes && entry.st.crc == 0)
        return readAe2(entry, sink, fault);
    Outcome outcome = Outcome::Done;
    zip_file_t* file = open(entry, outcome);
    if (!file)
        return outcome;
    // One buffer for the whole run, left uninitialised: zeroing a fresh one per entry cost as
    // much as copying the entry's data.
    if (!m_buffer)
        m_buffer.reset(new char[ChunkSize]);
    char* const buffer = m_buffer.get();
    uint64_t count = 0;
    zip_int64_t got = 0;
    while ((got = zip_fread(file, buffer, ChunkSize)) > 0) {
        count += static_cast<uint64_t>(got);
        if (count > entry.st.size) {
            fault = "data larger than its declared size";
            outcome = Outcome::Failed;
            break;
        }
        outcome = deliver(entry, buffer, static_cast<size_t>(got), sink);
        if (outcome != Outcome::Done)
            break;
    }
    if (outcome == Outcome::Done && got < 0) {
        const int code = zip_error_code_zip(zip_file_get_error(file));
        std::string reason = zip_file_strerror(file);
        if (code == ZIP_ER_CRC && entry.encrypted)
            reason = "bad CRC (incorrect password?)";
        if (isReadError(code))
            say("error: " + entry.name + ": " + reason + "\n");
        else
            fault = reason;
        outcome = Outcome::Failed;
    } else if (outcome == Outcome::Done && count != entry.st.size) {
        fault = "data shorter than its declared size";
        outcome = Outcome::Failed;
    }
    zip_fclose(file);
    return outcome;
}

UnzipRun::Outcome UnzipRun::deliver(const UnzipEntry& entry, const char* data, size_t size,
                                    const Sink& sink) {
    if (sink && !sink(data, size)) {
        say("error: " + entry.name + ": " + std::strerror(errno) + "\n");
        return errno == ENOSPC ? Outcome::Disk : Outcome::Failed;
    }
    m_done += static_cast<int64_t>(size);
    if (m_done - m_lastService >= ServiceEvery && serviceSaysStop(entry.name))
        return Outcome::Stopped;
    return Outcome::Done;
}

} // namespace tq::platform
