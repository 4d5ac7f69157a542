#pragma once

#include <QString>

namespace tq::platform {

// The per-user store of text values by application, section and key.
class Settings {
public:
    virtual ~Settings() = default;
    virtual QString value(const QString& application, const QString& section, const QString& key,
                          const QString& defaultValue = QString()) = 0;
    virtual void setValue(const QString& application, const QString& section, const QString& key,
                          const QString& value) = 0;
};

} // namespace tq::platform
