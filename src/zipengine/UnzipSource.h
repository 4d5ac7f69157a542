#pragma once

#include <zip.h>

#include <string>

namespace tq::platform {

// Opens a zip archive read-only for extraction, reading the file through a read-ahead buffer:
// libzip reads a few KiB at a time and seeks before each read, which through its own file
// source costs a seek and a read system call per 8 KiB. Here the file is read in large blocks
// at their offsets (pread), so seeks cost nothing. Returns nullptr with `error` (a ZIP_ER_ code)
// set when the file cannot be opened or is no archive, as zip_open does.
zip_t* openArchiveForReading(const std::string& nativePath, int& error);

} // namespace tq::platform
