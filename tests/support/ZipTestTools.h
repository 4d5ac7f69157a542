#pragma once

#include "platform/Platform.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <string>
#include <vector>

// Helpers of the zip tests: the adapters called as the archive classes call them, the peers
// (zip, unzip, python3, 7z, jar) run in a shell, and native file contents.
namespace tq::test::ziptools {

// Runs a shell command; its exit status (-1 when it could not run). Output goes to `output`.
int run(const std::string& command, std::string* output = nullptr);
bool have(const std::string& program);
std::string quoted(const std::string& text);

QByteArray readNative(const std::string& path);
void writeNative(const std::string& path, const QByteArray& bytes, int mode = 0644);
// Bytes that do not compress.
QByteArray noise(int size, unsigned seed);

// Every file below a native folder ("sub/a.txt" -> contents), links as "-> target".
std::map<std::string, QByteArray> snapshot(const std::string& folder);

// ZpInit, ZpSetOptions, ZpArchive with `names` after the slot-0 placeholder; prints are
// collected into `messages`.
int zipFiles(platform::Zip32& zip, const QString& archive, const std::vector<QString>& names,
             std::string* messages = nullptr, bool recurse = false,
             const std::function<int(const char*, int64_t, int64_t)>& service = nullptr);

// Extracts everything, folders kept, overwriting; `password` answers password requests.
int unzipAll(platform::Unzip32& unzip, const QString& archive, const QString& folder,
             std::string* messages = nullptr, const std::string& password = std::string(),
             int honourFolders = 1);

} // namespace tq::test::ziptools
