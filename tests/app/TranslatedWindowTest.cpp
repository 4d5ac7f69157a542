#include "app/StatusPanels.h"
#include "app/frmFileManager.h"
#include "controls/ListView.h"
#include "jobs/InlineExecutor.h"
#include "platform/linux/Translations.h"
#include "support/FakePlatform.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <vector>

namespace tq {
namespace {

using platform::messagesLanguages;
using platform::Translations;

struct LanguageCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* language; // LANGUAGE
    QStringList expected;
};

// The locale variables in the C library's order; C and POSIX mean the program's own English,
// and LANGUAGE counts only beside a real locale.
TEST(MessagesLanguagesTest, FollowsTheLocaleVariables) {
    const LanguageCase cases[] = {
        {"", "", "de_DE.UTF-8", "", {"de_DE"}},
        {"fr_FR.UTF-8", "", "de_DE.UTF-8", "", {"fr_FR"}},
        {"", "ar_EG.UTF-8", "de_DE.UTF-8", "", {"ar_EG"}},
        {"", "", "de_AT.ISO-8859-15@euro", "", {"de_AT"}},
        {"C.UTF-8", "", "de_DE.UTF-8", "fr", {}},
        {"", "", "POSIX", "", {}},
        {"", "", "", "de", {}},
        {"", "", "de_DE.UTF-8", "fr:ar", {"fr", "ar", "de_DE"}},
    };
    for (const LanguageCase& c : cases)
        EXPECT_EQ(messagesLanguages(QString::fromUtf8(c.lcAll), QString::fromUtf8(c.lcMessages),
                                    QString::fromUtf8(c.lang), QString::fromUtf8(c.language)),
                  c.expected)
            << c.lcAll << "|" << c.lcMessages << "|" << c.lang << "|" << c.language;
}

class TranslatedWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<frmFileManager> start() {
        auto window = std::make_unique<frmFileManager>(platform, executor);
        window->endProgram = [] {};
        return window;
    }
    static QString caption(const frmFileManager& w, const char* name) {
        const auto* action = w.findChild<QAction*>(QString::fromLatin1(name));
        return action ? action->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
    }

    test::FakePlatform platform;
    jobs::InlineExecutor executor;
};

// A window started under LANG=de_DE.UTF-8 shows the German menus, Qt's own buttons speak
// German too, and the English comes back once the translation goes.
TEST_F(TranslatedWindowTest, GermanMenusUnderLangDe) {
    {
        // The process's own environment, as start-up reads it (the suite runs under LC_ALL=C).
        const char* const names[] = {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "LANG"};
        std::vector<QByteArray> kept;
        for (const char* name : names)
            kept.push_back(qgetenv(name));
        for (const char* name : names)
            qunsetenv(name);
        qputenv("LANG", "de_DE.UTF-8");
        const QStringList languages = messagesLanguages();
        for (size_t i = 0; i < std::size(names); ++i)
            kept[i].isNull() ? qunsetenv(names[i]) : qputenv(names[i], kept[i]);
        const Translations german(languages);
        ASSERT_EQ(german.language(), QStringLiteral("de_DE"));
        auto w = start();
        EXPECT_EQ(caption(*w, "mnuFile"), QStringLiteral("&Datei"));
        EXPECT_EQ(caption(*w, "mnuEdit"), QStringLiteral("&Bearbeiten"));
        EXPECT_EQ(caption(*w, "mnuView"), QStringLiteral("&Ansicht"));
        EXPECT_EQ(caption(*w, "mnuTools"), QStringLiteral("&Extras"));
        EXPECT_EQ(caption(*w, "mnuEmptyRecycleBin"), QStringLiteral("Papierkorb &leeren"));
        EXPECT_EQ(caption(*w, "mnuMoveFileTo"), QStringLiteral("Datei &verschieben nach..."));
        EXPECT_EQ(caption(*w, "mnuPermDel"), QStringLiteral("Endgültig löschen"));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QStringLiteral("Abbrechen"));
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }
    auto w = start();
    EXPECT_EQ(caption(*w, "mnuFile"), QStringLiteral("&File"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

TEST_F(TranslatedWindowTest, FrenchMenus) {
    const Translations french(messagesLanguages(QStringLiteral("fr_FR.UTF-8"), {}, {}));
    ASSERT_EQ(french.language(), QStringLiteral("fr_FR"));
    auto w = start();
    EXPECT_EQ(caption(*w, "mnuFile"), QStringLiteral("&Fichier"));
    EXPECT_EQ(caption(*w, "mnuEdit"), QStringLiteral("&Édition"));
    EXPECT_EQ(caption(*w, "mnuRecycleBin"), QStringLiteral("&Corbeille"));
}

// Arabic lays the window out from the right, and only while its translation is installed.
TEST_F(TranslatedWindowTest, ArabicRunsRightToLeft) {
    {
        const Translations arabic(messagesLanguages({}, {}, QStringLiteral("ar_EG.UTF-8")));
        ASSERT_EQ(arabic.language(), QStringLiteral("ar_EG"));
        auto w = start();
        EXPECT_EQ(caption(*w, "mnuFile"), QStringLiteral("&ملف"));
        EXPECT_EQ(caption(*w, "mnuHelp"), QStringLiteral("&تعليمات"));
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        EXPECT_TRUE(w->isRightToLeft());
        // The panes and the status panels change sides: the tree at the right of the list,
        // the first panel at the right of the second.
        w->show();
        QCoreApplication::sendPostedEvents();
        EXPECT_GT(w->TreeView1->x(), w->ListView1->x());
        EXPECT_EQ(w->TreeView1->geometry().right(), w->ListView1->parentWidget()->width() - 1);
        EXPECT_GT(w->StatusBar1->panel(1)->x(), w->StatusBar1->panel(2)->x());
    }
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// A language without a translation, and English, install nothing: the texts stay as they are.
TEST_F(TranslatedWindowTest, NoTranslationForEnglishOrUnknownLanguages) {
    for (const char* lang : {"en_GB.UTF-8", "xx_YY.UTF-8"}) {
        const Translations none(messagesLanguages({}, {}, QString::fromLatin1(lang)));
        EXPECT_TRUE(none.language().isEmpty()) << lang;
        auto w = start();
        EXPECT_EQ(caption(*w, "mnuFile"), QStringLiteral("&File")) << lang;
    }
}

} // namespace
} // namespace tq
