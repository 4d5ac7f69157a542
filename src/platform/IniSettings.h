#pragma once

#include "platform/Settings.h"

#include <QByteArrayList>

namespace tq::platform {

// The settings store as an INI file per application in the user's XDG config folder
// (~/.config/<application>/settings.ini), one [section] per section, "key=value" lines.
// Values are UTF-8 plain text; backslashes are doubled, line breaks, control characters and
// the lossless escapes of names that are not UTF-8 (lone surrogates) are written as "\n",
// "\xdce9" and the like, and a value with outer spaces, quotes, commas or semicolons is quoted,
// so every text reads back as it was given. Lines it does not know are kept as they are.
//
// setValue replaces the file atomically (a temporary file, flushed, renamed); when the file
// cannot be written it throws the platform::Failure of the cause and the old file stays whole.
class IniSettings : public Settings {
public:
    // `folder` overrides the XDG config folder (tests).
    explicit IniSettings(QString folder = QString());

    QString value(const QString& application, const QString& section, const QString& key,
                  const QString& defaultValue) override;
    void setValue(const QString& application, const QString& section, const QString& key,
                  const QString& value) override;

    QString fileName(const QString& application) const;

    // The value text as a line holds it, and back.
    static QByteArray encodeValue(const QString& value);
    static QString decodeValue(QByteArrayView raw);

private:
    QByteArrayList readLines(const QString& application) const;

    QString m_folder;
};

} // namespace tq::platform
