#pragma once

#include "platform/Settings.h"

#include <QByteArrayList>
#include <QHash>
#include <QMap>

#include <mutex>

namespace tq::platform {

// The settings store as an INI file per application in the user's XDG config folder
// (~/.config/<application>/settings.ini), one [section] per section, "key=value" lines.
// Values are UTF-8 plain text; backslashes are doubled, line breaks, control characters and
// the lossless escapes of names that are not UTF-8 (lone surrogates) are written as "\n",
// "\xdce9" and the like, and a value with outer spaces, quotes, commas or semicolons is quoted,
// so every text reads back as it was given. Lines it does not know are kept as they are.
//
// The file is read once, on the first call for its application, and served from memory after.
// It is opened without waiting, and only a regular file of at most MaxFileBytes is read:
// anything else (a FIFO, a device, a folder, a link to one of them, a huge file) or a file that
// cannot be read is refused. The store then starts with the defaults, never writes over the
// refused file (values set meanwhile last for this run only) and hands the refusal out once
// through takeRefusal(). A missing file is no refusal.
//
// setValue replaces the file atomically (a temporary file, flushed, renamed); when the file
// cannot be written it throws the platform::Failure of the cause and the old file stays whole.
// Safe to call from several threads.
class IniSettings : public Settings {
public:
    static constexpr qint64 MaxFileBytes = 4 << 20;

    // `folder` overrides the XDG config folder (tests).
    explicit IniSettings(QString folder = QString());

    QString value(const QString& application, const QString& section, const QString& key,
                  const QString& defaultValue) override;
    void setValue(const QString& application, const QString& section, const QString& key,
                  const QString& value) override;
    std::optional<Failure> takeRefusal() override;

    QString fileName(const QString& application) const;

    // The value text as a line holds it, and back.
    static QByteArray encodeValue(const QString& value);
    static QString decodeValue(QByteArrayView raw);

private:
    // One application's file as read, and its values by "section\nkey".
    struct File {
        QByteArrayList lines;
        QHash<QByteArray, QString> values;
        bool refused = false;
    };
    File& file(const QString& application); // read on first use; m_mutex held

    QString m_folder;
    std::mutex m_mutex;
    QMap<QString, File> m_files;
    std::optional<Failure> m_refusal;
};

} // namespace tq::platform
