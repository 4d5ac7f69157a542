#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

namespace tq::platform {

// The languages the user reads messages in, best first, as the C library picks them: LC_ALL,
// else LC_MESSAGES, else LANG names the locale ("de_DE.UTF-8" gives "de_DE"); LANGUAGE's list
// ("fr:de") comes before it unless that locale is C or POSIX. Empty for C, POSIX or nothing:
// English, the program's own language. Needs no locale generated on the system.
QStringList messagesLanguages(const QString& lcAll, const QString& lcMessages, const QString& lang,
                              const QString& language = QString());
// The same, read from this process's environment.
QStringList messagesLanguages();

// The program's translation into the first of `languages` that has one, and Qt's own (its
// standard buttons and dialogs) into the same language, installed into the application for as
// long as this lives. The layout direction follows the translation: right to left for Arabic.
// The program's translations are looked for in <program folder>/../share/tamsel-quillon/
// translations, where both the installation and the build tree keep them.
class Translations {
public:
    explicit Translations(const QStringList& languages);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language whose translation was installed; empty when none was.
    const QString& language() const { return m_language; }

private:
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
    QString m_language;
};

} // namespace tq::platform
