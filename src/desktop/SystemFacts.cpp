/*
 * Turns what the platform and the registry report about the machine into translated label texts,
 * and keeps a list of display modes with the entry to select. ReadSystemFacts takes one version
 * record and uses it for the platform label, the version label and the choice of registry key, so
 * the three agree; the processor facts come from a fixed key instead. Nothing is cached between
 * calls. DisplayModeTable stands apart from the facts, and its modes and selection mean something
 * only after load has run.
 */
#include "desktop/SystemFacts.h"

#include "common/RegistryValues.h"
#include "platform/Registry.h"

#include <QCoreApplication>

namespace tq {

using platform::Hive;

std::optional<QString> OsPlatformLabel(const platform::OsVersion& version) {
    switch (version.platformId) {
    case platform::osplatform::Win32Windows:
        // Minor version 0 reads as '95; every other minor, such as 10, reads as '98.
        return version.minor != 0
                   ? QCoreApplication::translate("SystemFacts", "OS System: Microsoft Windows '98")
                   : QCoreApplication::translate("SystemFacts", "OS System: Microsoft Windows '95");
    case platform::osplatform::Win32NT:
        // Major 4 alone reads as NT; every other major, 5 and 10 alike, takes the 2000 text.
        return version.major == 4
                   ? QCoreApplication::translate("SystemFacts", "OS System: Microsoft Windows NT")
                   : QCoreApplication::translate("SystemFacts",
                                                 "OS System: Microsoft Windows 2000");
    case platform::osplatform::Linux:
        // The system's own name stands where the two Windows families name theirs.
        if (!version.systemName.isEmpty())
            return QCoreApplication::translate("SystemFacts", "OS System: ") + version.systemName;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

QString OsVersionLabel(const platform::OsVersion& version) {
    // Only the minor number is padded, so 4.0.950 reads "4.00.950" while a two-digit minor such as
    // 10 stands as it is.
    return QCoreApplication::translate("SystemFacts", "OS Version: %1.%2.%3")
        .arg(version.major)
        .arg(version.minor, 2, 10, QLatin1Char('0'))
        .arg(version.build);
}

QString OsFactsKey(const platform::OsVersion& version) {
    switch (version.platformId) {
    case platform::osplatform::Win32Windows:
        return QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion");
    case platform::osplatform::Win32NT:
    case platform::osplatform::Linux: // the platform answers the owner under this key
        return QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion");
    default:
        return QString();
    }
}

// Ends the text at its first NUL, or one short of bufferSize, the place a terminator would take:
// with 16, a 20-character name gives 15 characters. Shorter text stays whole, since left() accepts
// a count beyond the end.
static QString beforeNul(const QString& text, qsizetype bufferSize) {
    const qsizetype nul = text.indexOf(QChar(0));
    return text.left(nul < 0 ? bufferSize - 1 : std::min(nul, bufferSize - 1));
}

QString NameOfPC(platform::System& system) {
    return beforeNul(system.computerName(), 16);
}

QString UserName(platform::System& system) {
    return beforeNul(system.userName(), 255);
}

SystemFactLabels ReadSystemFacts(platform::System& system, platform::Registry& registry) {
    SystemFactLabels labels;
    const platform::OsVersion version = system.version();
    labels.osPlatform = OsPlatformLabel(version);
    labels.osVersion = OsVersionLabel(version);
    labels.update = QCoreApplication::translate("SystemFacts", "Update: ") +
                    beforeNul(version.servicePack, 128);

    const QString key = OsFactsKey(version);
    // The key is a parameter because the owner's facts and the processor's facts stand under
    // different keys of the same hive.
    const auto fact = [&](const QString& k, const char* name) {
        return GetRegValue(registry, Hive::LocalMachine, k, QLatin1String(name));
    };
    labels.organization = QCoreApplication::translate("SystemFacts", "Organization: ") +
                          fact(key, "RegisteredOrganization");
    labels.registeredUser = QCoreApplication::translate("SystemFacts", "Registered User: ") +
                            fact(key, "RegisteredOwner");
    labels.productId =
        QCoreApplication::translate("SystemFacts", "Product ID#: ") + fact(key, "ProductID");

    const QString cpu = QStringLiteral("HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0");
    labels.cpuMake =
        QCoreApplication::translate("SystemFacts", "CPU Make: ") + fact(cpu, "VendorIdentifier");
    labels.model = QCoreApplication::translate("SystemFacts", "Model: ") + fact(cpu, "Identifier");
    // Trimmed so that blanks around the stored text do not widen the gap before the unit.
    labels.speed = QCoreApplication::translate("SystemFacts", "Speed: ") +
                   fact(cpu, "~MHZ").trimmed() + QCoreApplication::translate("SystemFacts", " MHz");

    labels.userName =
        QCoreApplication::translate("SystemFacts", "Computer User Name: ") + UserName(system);
    labels.computerName =
        QCoreApplication::translate("SystemFacts", "Computer Name: ") + NameOfPC(system);
    return labels;
}

void DisplayModeTable::load(platform::Desktop& desktop) {
    // Modes and selection are reset together, so a reload cannot leave an index that points into
    // the earlier list.
    m_modes.clear();
    m_modes.reserve(9);
    m_selected = -1;
    const std::optional<platform::DisplayMode> current = desktop.currentDisplayMode();
    for (const platform::DisplayMode& mode : desktop.displayModes()) {
        // Asks for room in steps of 8 before push_back would grow the vector by its own rule: 9
        // slots, then 17 when the tenth mode arrives, then 25.
        if (m_modes.size() == m_modes.capacity())
            m_modes.reserve(m_modes.capacity() + 8);
        m_modes.push_back(mode);
        // The loop goes on after a match, so a later equal mode replaces the index: matches at 3
        // and 7 leave 7.
        if (current && mode.bitsPerPixel == current->bitsPerPixel && mode.width == current->width &&
            mode.height == current->height)
            m_selected = int(m_modes.size()) - 1;
    }
}

QString DisplayModeTable::entryText(const platform::DisplayMode& mode) {
    return QStringLiteral("%1x%2x%3").arg(mode.width).arg(mode.height).arg(mode.bitsPerPixel);
}

} // namespace tq
