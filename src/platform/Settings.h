#pragma once

#include "platform/Failure.h"

#include <QString>

#include <optional>

namespace tq::platform {

// The per-user store of text values by application, section and key.
class Settings {
public:
    virtual ~Settings() = default;
    virtual QString value(const QString& application, const QString& section, const QString& key,
                          const QString& defaultValue = QString()) = 0;
    virtual void setValue(const QString& application, const QString& section, const QString& key,
                          const QString& value) = 0;
    // Why the store started without its file (not a plain file, too big, unreadable), handed
    // out once; nullopt otherwise. The platform layer shows no dialogs, so the window reports
    // it through the Ui service once it stands.
    virtual std::optional<Failure> takeRefusal() { return std::nullopt; }
};

} // namespace tq::platform
