#pragma once

#include "platform/Failure.h"
#include "platform/linux/VolumeScan.h"

#include <optional>
#include <string>
#include <vector>

namespace tq::platform {

// Hands out the letters D: to Z: so that a volume keeps its letter from run to run: the letters
// given are remembered by volume identity in a small file (one "<letter> <identity>" line each,
// least recently seen first). A remembered volume gets its letter back when it is free; a new one
// gets the first letter no remembered volume holds, else the letter of the volume seen longest
// ago. Volumes beyond Z: get none. Letters already set (C:, A:, B:) are kept.
class DriveLetters {
public:
    // `file` empty: nothing is remembered, letters follow the volumes' order.
    explicit DriveLetters(std::string file);

    void assign(std::vector<Volume>& volumes);
    // Why the last assignment could not remember its letters, if it could not.
    const std::optional<Failure>& saveFailure() const { return m_saveFailure; }

    // $XDG_STATE_HOME (default ~/.local/state)/tamsel-quillon/drive-letters
    static std::string defaultFile();

private:
    struct Record {
        QChar letter;
        std::string identity;
    };
    std::vector<Record> load() const;
    void save(const std::vector<Record>& records);

    std::string m_file;
    std::optional<Failure> m_saveFailure;
};

} // namespace tq::platform
