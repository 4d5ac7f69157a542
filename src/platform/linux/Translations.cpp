#include "platform/linux/Translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tq::platform {

namespace {

// Qt takes the layout direction from this text in its application's context: each translation
// says "RTL" or "LTR" for it. It is listed here so that ours carry it too.
[[maybe_unused]] const char* const layoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// "de_DE.UTF-8@euro" -> "de_DE"; the C locale is no language.
QString localeLanguage(const QString& locale) {
    QString name = locale.section(u'.', 0, 0).section(u'@', 0, 0);
    return name == u"C" || name == u"POSIX" ? QString() : name;
}

QString programTranslations() {
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/../share/tamsel-quillon/translations");
}

} // namespace

QStringList messagesLanguages(const QString& lcAll, const QString& lcMessages, const QString& lang,
                              const QString& language) {
    const QString locale = !lcAll.isEmpty() ? lcAll : !lcMessages.isEmpty() ? lcMessages : lang;
    const QString own = localeLanguage(locale);
    if (own.isEmpty())
        return {};
    QStringList languages;
    for (const QString& name : language.split(u':', Qt::SkipEmptyParts)) {
        const QString bare = localeLanguage(name);
        if (!bare.isEmpty() && !languages.contains(bare))
            languages << bare;
    }
    if (!languages.contains(own))
        languages << own;
    return languages;
}

QStringList messagesLanguages() {
    return messagesLanguages(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                             qEnvironmentVariable("LANG"), qEnvironmentVariable("LANGUAGE"));
}

Translations::Translations(const QStringList& languages) {
    const QString folder = programTranslations();
    for (const QString& name : languages) {
        // English needs none: its texts are the program's own.
        if (name == u"en" || name.startsWith(u"en_"))
            break;
        auto program = std::make_unique<QTranslator>();
        if (!program->load(QLocale(name), QStringLiteral("tamselquillon"), QStringLiteral("_"),
                           folder))
            continue;
        m_language = name;
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QLocale(name), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            m_qt = std::move(qt);
        }
        // Installed last, so it is asked first.
        QCoreApplication::installTranslator(program.get());
        m_program = std::move(program);
        break;
    }
}

Translations::~Translations() {
    if (m_program)
        QCoreApplication::removeTranslator(m_program.get());
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
}

} // namespace tq::platform
