#include "platform/IniSettings.h"

#include <QSettings>
#include <QStandardPaths>

namespace tq::platform {

IniSettings::IniSettings(QString folder) : m_folder(std::move(folder)) {
    if (m_folder.isEmpty())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString IniSettings::fileName(const QString& application) const {
    return m_folder + u'/' + application + QStringLiteral("/settings.ini");
}

QString IniSettings::value(const QString& application, const QString& section, const QString& key,
                           const QString& defaultValue) {
    QSettings store(fileName(application), QSettings::IniFormat);
    return store.value(section + u'/' + key, defaultValue).toString();
}

void IniSettings::setValue(const QString& application, const QString& section, const QString& key,
                           const QString& value) {
    QSettings store(fileName(application), QSettings::IniFormat);
    store.setValue(section + u'/' + key, value);
    store.sync();
}

} // namespace tq::platform
