#pragma once

#include "platform/FileProperties.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tq {

namespace platform {
class Clock;
class Files;
class Registry;
class Ui;
} // namespace platform

// What a properties sheet shows of one path, read once when the sheet opens.
struct PropertiesFacts {
    QString path;     // as asked ("C:\Data\notes.txt", "C:\Data\", "C:\Recycled\")
    QString name;     // "notes.txt", "Data", "C:\", "Recycle Bin"
    QString typeName; // the type's description ("plain text document", "File Folder")
    QString iconName; // the desktop icon theme's name for the type's picture
    QString location; // the folder that holds it ("C:\Data"); empty for a drive root
    bool isFolder = false;
    bool isRecycleBin = false;
    int64_t size = 0;     // a file's bytes
    int64_t binItems = 0; // the Recycle Bin's items
    QString modified;     // local date and time texts
    QString accessed;
    QString created; // empty where the file system keeps no birth time
    bool readOnly = false;
    bool hidden = false;
    bool archive = false;
    QString owner;
    QString group;
    QString permissions; // "rw-r--r--"
};

// What a properties sheet needs from the volume itself: the file's facts, and the Recycle Bin's
// item count. Safe off the window's thread (the volume may not answer).
struct VolumeProperties {
    platform::FileFacts facts;
    int64_t binItems = 0;
};

// Reads the facts of `path` from its volume. Throws platform::Failure when it names nothing
// (53/76), including an entry inside an archive ("C:\Data\a.zip\readme.txt").
VolumeProperties readVolumeProperties(platform::FileProperties& properties, platform::Files& files,
                                      const QString& path);
// What the sheet shows of `path`, from what its volume told (type names, date texts).
PropertiesFacts propertiesFacts(platform::Clock& clock, platform::Registry& registry,
                                platform::Ui& ui, const QString& path,
                                const VolumeProperties& read);

// "1.21 KB (1,234 bytes)": the long form of the drive information's size formatter.
QString sizeText(int64_t bytes);

// "1,234 Files, 56 Folders".
QString contentsText(int64_t files, int64_t folders);

// The local date and time of a UTC stamp: the locale's long date, a comma and its long time.
QString dateTimeText(platform::Clock& clock, int64_t utcSecs);

} // namespace tq
