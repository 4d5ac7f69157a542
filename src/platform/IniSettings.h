#pragma once

#include "platform/Settings.h"

namespace tq::platform {

// The settings store as an INI file per application in the user's XDG config folder
// (~/.config/<application>/settings.ini), one [section] per section.
class IniSettings : public Settings {
public:
    // `folder` overrides the XDG config folder (tests).
    explicit IniSettings(QString folder = QString());

    QString value(const QString& application, const QString& section, const QString& key,
                  const QString& defaultValue) override;
    void setValue(const QString& application, const QString& section, const QString& key,
                  const QString& value) override;

    QString fileName(const QString& application) const;

private:
    QString m_folder;
};

} // namespace tq::platform
