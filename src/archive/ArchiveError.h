#pragma once

#include <QString>

#include <cstdint>
#include <exception>

namespace tq::archive {

// An error the archive classes raise: its number, the procedure it comes from ("CGZip::AddFile")
// and its text.
struct ArchiveError : std::exception {
    ArchiveError(int32_t number, QString source, QString description)
        : number(number), source(std::move(source)), description(std::move(description)) {}
    const char* what() const noexcept override { return "tq::archive::ArchiveError"; }

    int32_t number;
    QString source;
    QString description;
};

// The class errors' numbers: the object-error base (0x80040000) plus the class's own number.
constexpr int32_t ErrFileAlreadyInList = static_cast<int32_t>(0x800407D1u);
constexpr int32_t ErrFileNotInList = static_cast<int32_t>(0x800407D2u);
// Run-time errors the classes raise: a value too big for its 16-bit slot, an index past the
// end of the name array.
constexpr int32_t ErrOverflow = 6;
constexpr int32_t ErrSubscriptOutOfRange = 9;

} // namespace tq::archive
