#pragma once

#include "platform/Desktop.h"
#include "platform/System.h"

#include <QString>

#include <optional>
#include <vector>

namespace tq {
namespace platform {
class Registry;
}

// The Settings tab's column of facts, as its labels read.
struct SystemFactLabels {
    std::optional<QString> osPlatform; // nullopt: the label keeps its design caption
    QString osVersion;
    QString update;
    QString organization;
    QString registeredUser;
    QString productId;
    QString cpuMake;
    QString model;
    QString speed;
    QString userName;
    QString computerName;
};

// "OS System: ..." for the platform of `version`; nullopt on a platform with no name.
std::optional<QString> OsPlatformLabel(const platform::OsVersion& version);
// "OS Version: 5.01.2600".
QString OsVersionLabel(const platform::OsVersion& version);
// The registry key of the operating system's own facts for that platform ("" for none).
QString OsFactsKey(const platform::OsVersion& version);

// The computer's name as a 16-character buffer gives it (at most 15 characters).
QString NameOfPC(platform::System& system);
// The user's name as a 255-character buffer gives it (at most 254 characters).
QString UserName(platform::System& system);

// Reads every fact, in the order the dialog reads them.
SystemFactLabels ReadSystemFacts(platform::System& system, platform::Registry& registry);

// The display modes of the list, one record per entry, in a table that starts with 9 slots
// and grows by 8; the entry to select is the last mode equal in depth, width and height to the
// current one (-1: none).
class DisplayModeTable {
public:
    void load(platform::Desktop& desktop);

    const std::vector<platform::DisplayMode>& modes() const { return m_modes; }
    int selected() const { return m_selected; }
    // "800x600x16".
    static QString entryText(const platform::DisplayMode& mode);

private:
    std::vector<platform::DisplayMode> m_modes;
    int m_selected = -1;
};

} // namespace tq
