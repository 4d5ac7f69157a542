/*
 * Builds the program's windows in English and again under German, French and Arabic, and compares
 * how their captions fit. One helper measures the room each caption needs against the room its
 * control has, and another collects the sibling controls that cover each other. English is the
 * yardstick: only a caption that fits there, or a pair that is apart there, can fail in a
 * translation. The fixture supplies factories, because a window has to be built anew once a
 * translation is installed. A second test checks the mirrored placement under Arabic.
 */
#include "app/frmFileManager.h"
#include "archive/ArchiveMessages.h"
#include "archive/frmZip.h"
#include "commands/frmMoveFile.h"
#include "commands/frmRun.h"
#include "controls/Twips.h"
#include "desktop/frmAbout.h"
#include "desktop/frmWindowsOptions.h"
#include "find/frmFilters.h"
#include "imaging/frmExtractIcon.h"
#include "jobs/InlineExecutor.h"
#include "platform/linux/Translations.h"
#include "shortcut/frmCreateShortcut.h"
#include "support/FakePlatform.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tq {
namespace {

// Whether each caption of a window fits the room its control has, control by control in the
// order the window holds them; a label that wraps its text needs the height of its lines.
std::vector<std::pair<QString, bool>> fits(QWidget& window) {
    // Layout requests are posted events, so they are delivered here; otherwise the sizes read
    // below could be those from before the layout ran.
    window.show();
    QCoreApplication::sendPostedEvents();
    // Gives the text as it is drawn. A double ampersand stands for a real one, so it is parked as
    // \x01 while the single mnemonic marks are removed: "&Save && Exit" becomes "Save & Exit".
    const auto plain = [](QString text) {
        return text.replace(QLatin1String("&&"), QStringLiteral("\x01"))
            .remove(u'&')
            .replace(u'\x01', u'&');
    };
    std::vector<std::pair<QString, bool>> out;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window))
            continue;
        int need = 0;
        int room = w->width();
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // Results are later matched by position, so a caption that is empty in one language
            // only changes the count and stops the comparison.
            if (label->text().isEmpty())
                continue;
            text = plain(label->text());
            if (label->wordWrap()) { // wraps into the lines it has room for
                need = label->heightForWidth(label->contentsRect().width());
                room = label->contentsRect().height();
                out.emplace_back(
                    w->objectName() + QStringLiteral(" \"") + text + u'"' +
                        QStringLiteral(" (needs %1 px high, has %2)").arg(need).arg(room),
                    need <= room);
                continue;
            }
            // A label's indent is negative when unset, and the max keeps that from making the need
            // a pixel too small.
            need = label->fontMetrics().horizontalAdvance(text) + 2 * label->margin() +
                   std::max(label->indent(), 0);
            room = label->contentsRect().width();
        } else if (auto* push = qobject_cast<QPushButton*>(w)) {
            if (push->text().isEmpty())
                continue;
            text = plain(push->text());
            // What the style asks around a button's text (its hint also sets a least width,
            // which a design may go below).
            const QStyle* style = push->style();
            // The raw text is measured with TextShowMnemonic, so the ampersand marking the
            // shortcut adds no width.
            need = push->fontMetrics().size(Qt::TextShowMnemonic, push->text()).width() +
                   style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push) +
                   2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, push);
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* box = static_cast<QAbstractButton*>(w);
            if (box->text().isEmpty())
                continue;
            text = plain(box->text());
            // The hint covers the indicator and its gap as well as the text, so it is held against
            // the control's full width.
            need = box->sizeHint().width();
        } else {
            continue;
        }
        out.emplace_back(w->objectName() + QStringLiteral(" \"") + text + u'"' +
                             QStringLiteral(" (needs %1 px, has %2)").arg(need).arg(room),
                         need <= room);
    }
    return out;
}

// The pairs of captioned controls side by side in one holder that overlap, as "a|b".
QSet<QString> overlaps(QWidget& window) {
    window.show();
    QCoreApplication::sendPostedEvents();
    QSet<QString> out;
    for (QWidget* holder : window.findChildren<QWidget*>()) {
        QList<QWidget*> captioned;
        // Only direct children of one holder are compared, since geometry() is relative to the
        // parent and means nothing across holders.
        for (QObject* child : holder->children())
            if (auto* w = qobject_cast<QWidget*>(child);
                w && w->isVisibleTo(&window) &&
                (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)))
                captioned << w;
        // Starting j after i gives each pair once, named in child order, so the same pair has the
        // same name in every language. Controls that merely touch do not count: one covering
        // pixels 0 to 9 and one starting at 10 do not intersect.
        for (qsizetype i = 0; i < captioned.size(); ++i)
            for (qsizetype j = i + 1; j < captioned.size(); ++j)
                if (captioned[i]->geometry().intersects(captioned[j]->geometry()))
                    out << captioned[i]->objectName() + u'|' + captioned[j]->objectName();
    }
    return out;
}

class TranslatedDialogsFitTest : public ::testing::Test {
protected:
    using Make = std::function<std::unique_ptr<QWidget>()>;
    std::vector<std::pair<const char*, Make>> windows() {
        // The lambdas outlive this call, but p refers to the fixture's own platform, so they stay
        // usable as long as the fixture does.
        platform::Platform& p = platform;
        return {
            {"main window", [&] { return std::make_unique<frmFileManager>(p, executor); }},
            {"Windows Options",
             [&] {
                 return std::make_unique<frmWindowsOptions>(
                     WindowsOptionsServices{p.desktop(), p.ui(), p.system(), p.registry()});
             }},
            {"About",
             [&] {
                 return std::make_unique<frmAbout>(
                     SysInfoServices{p.registry(), p.system(), p.files(), p.ui()});
             }},
            {"Create Shortcut",
             [&] {
                 return std::make_unique<frmCreateShortcut>(p.files(), p.shellLinks(), p.ui());
             }},
            {"Run",
             [&] {
                 return std::make_unique<frmRun>(p.files(), p.shell(), p.registry(), p.ui(),
                                                 nullptr);
             }},
            {"Move File", [&] { return std::make_unique<frmMoveFile>(window()); }},
            {"Zip Files",
             [&] {
                 return std::make_unique<archive::frmZip>(
                     window(), std::make_shared<archive::ArchiveMessages>());
             }},
            {"Filter", [] { return std::make_unique<find::frmFilters>(); }},
            {"Extract Icon",
             [&] { return std::make_unique<imaging::frmExtractIcon>(p.files(), p.ui(), icon); }},
        };
    }
    // Built on the first call and then shared by the dialogs that need a main window; the "main
    // window" entry above makes its own instead.
    frmFileManager& window() {
        if (!m_window)
            m_window = std::make_unique<frmFileManager>(platform, executor);
        return *m_window;
    }

    test::FakePlatform platform;
    jobs::InlineExecutor executor;
    imaging::ExtractIconState icon;

private:
    // Declared last so that it is destroyed first, while the platform and executor it was built
    // with still exist.
    std::unique_ptr<frmFileManager> m_window;
};

// A caption whole in English stays whole in each translation, and controls apart in English stay
// apart: a longer text takes the room it needs (or is worded to fit).
TEST_F(TranslatedDialogsFitTest, CaptionsWholeInEveryLanguage) {
    for (const auto& [name, make] : windows()) {
        // The baseline has to be taken before any translation is installed. Each helper gets a
        // window of its own, which lives until the call ends; the results hold only texts and
        // flags.
        const auto english = fits(*make());
        const QSet<QString> englishOverlaps = overlaps(*make());
        for (const char* lang : {"de_DE.UTF-8", "fr_FR.UTF-8", "ar_EG.UTF-8"}) {
            // Lives for one pass of the loop, so its translation is gone before the next language
            // or the next window's English baseline.
            const platform::Translations translation(
                platform::messagesLanguages({}, {}, QString::fromLatin1(lang)));
            // Without an installed translation the window would be compared with its own English
            // and pass without testing anything.
            ASSERT_FALSE(translation.language().isEmpty()) << lang;
            const auto translated = fits(*make());
            // Object names do not change with the language, so the subtraction leaves just the
            // overlaps that the translation brought.
            for (const QString& pair : overlaps(*make()) - englishOverlaps)
                ADD_FAILURE() << name << ", " << lang << ": " << pair.toStdString() << " overlap";
            ASSERT_EQ(translated.size(), english.size()) << name << " " << lang;
            // A caption already cut off in English passes whatever the translation does. One
            // needing 60 of 80 px in English and 95 of 80 in German fails.
            for (size_t i = 0; i < english.size(); ++i)
                EXPECT_TRUE(!english[i].second || translated[i].second)
                    << name << ", " << lang << ": " << translated[i].first.toStdString()
                    << " is cut off (in English " << english[i].first.toStdString() << ")";
        }
    }
}

// Right to left the dialogs placed by hand are mirrored: Run's buttons read Ok, Cancel, Browse
// from the right, the Filter dialog's buttons stand at its left, and a tab page's controls change
// sides too.
TEST_F(TranslatedDialogsFitTest, ArabicDialogsAreMirrored) {
    // Installed before the dialogs are built and kept to the end of the test. They are never shown
    // here, so their controls must already be mirrored when the constructors return.
    const platform::Translations arabic(platform::messagesLanguages({}, {}, QStringLiteral("ar")));
    ASSERT_FALSE(arabic.language().isEmpty());
    platform::Platform& p = platform;
    frmRun run(p.files(), p.shell(), p.registry(), p.ui(), nullptr);
    EXPECT_GT(run.cmdOk->x(), run.cmdCancel->x());
    EXPECT_GT(run.cmdCancel->x(), run.cmdBrowse->x());
    // QRect::right() is the last pixel inside, hence the extra 1: in a window 400 px wide, a
    // margin of 8 px puts it at 391.
    EXPECT_EQ(run.txtLocation->geometry().right(),
              run.width() - 1 - controls::twipsToPixels(120, &run));
    find::frmFilters filters;
    EXPECT_LT(filters.cmdOk->geometry().right(), filters.width() / 2);
    frmWindowsOptions options(
        WindowsOptionsServices{p.desktop(), p.ui(), p.system(), p.registry()});
    EXPECT_GT(options.cmdMinimize->x(), options.lblComputerName->x());
}

} // namespace
} // namespace tq
