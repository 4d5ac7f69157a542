// Every window and dialog shows its texts whole: no label, button, check box or column header
// is narrower (or lower) than its text in its font. ctest runs this at the scale factors 1, 1.5
// and 2 (QT_SCALE_FACTOR), where fonts are drawn at other pixel sizes and widths round anew.
#include "app/frmFileManager.h"
#include "controls/ListView.h"
#include "jobs/InlineExecutor.h"
#include "jobs/JobProgressDialog.h"
#include "platform/linux/FloppyFormatDialog.h"
#include "support/FakePlatform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDBusMessage>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace tq {
namespace {

// A caption as drawn: "&&" shows one ampersand, a single "&" marks the access key.
QString shownCaption(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// The width of `widget` that its ancestors up to its window leave showing.
int showingWidth(const QWidget& widget) {
    QRect rect = widget.rect();
    for (const QWidget* w = &widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget())
        rect = rect.translated(w->pos()) & w->parentWidget()->rect();
    return rect.width();
}

void checkText(std::vector<std::string>& faults, const QWidget& w, const QString& text,
               int needWidth, int room, int needHeight, int height) {
    room -= w.width() - showingWidth(w);
    if (needWidth > room || needHeight > height)
        faults.push_back((w.window()->objectName() + u'/' + w.objectName() + QStringLiteral(" \"") +
                          text +
                          QStringLiteral("\": needs %1 x %2, has %3 x %4")
                              .arg(needWidth)
                              .arg(needHeight)
                              .arg(room)
                              .arg(height))
                             .toStdString());
}

void checkLabel(std::vector<std::string>& faults, const QLabel& label) {
    if (label.text().isEmpty() || label.textFormat() == Qt::RichText ||
        (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text())))
        return;
    const QString text = label.buddy() ? shownCaption(label.text()) : label.text();
    const QFontMetrics fm(label.font());
    const int indent = label.indent() >= 0      ? label.indent()
                       : label.frameWidth() > 0 ? fm.horizontalAdvance(u'x') / 2
                                                : 0;
    const QRect inner = label.contentsRect().adjusted(label.margin(), label.margin(),
                                                      -label.margin(), -label.margin());
    const int room = inner.width() - indent;
    if (label.wordWrap()) {
        const QRect bound =
            fm.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap | label.alignment(), text);
        checkText(faults, label, text, bound.width(), room, bound.height(), inner.height());
        return;
    }
    int widest = 0;
    const QStringList lines = text.split(u'\n');
    for (const QString& line : lines)
        widest = std::max(widest, fm.horizontalAdvance(line));
    checkText(faults, label, text, widest, room, fm.height() * int(lines.size()), inner.height());
}

void checkButton(std::vector<std::string>& faults, QAbstractButton& button) {
    if (button.text().isEmpty() || qobject_cast<QToolButton*>(&button))
        return;
    const QString text = shownCaption(button.text());
    const QFontMetrics fm(button.font());
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = text;
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(&button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(&button))
        contents = QStyle::SE_RadioButtonContents;
    const QRect inner = button.style()->subElementRect(contents, &option, &button);
    int room = inner.width();
    if (contents == QStyle::SE_PushButtonContents && !button.icon().isNull())
        room -= button.iconSize().width() + 4;
    checkText(faults, button, text, fm.horizontalAdvance(text), room, fm.height(),
              contents == QStyle::SE_PushButtonContents ? inner.height() : button.height());
}

void checkHeader(std::vector<std::string>& faults, QHeaderView& header) {
    if (!header.model())
        return;
    for (int i = 0; i < header.count(); ++i) {
        const QString text = header.model()->headerData(i, header.orientation()).toString();
        if (text.isEmpty() || header.isSectionHidden(i) || header.sectionSize(i) == 0)
            continue; // a column the design keeps closed
        QStyleOptionHeader option;
        option.initFrom(&header);
        option.rect = QRect(0, 0, header.sectionSize(i), header.height());
        option.text = text;
        option.section = i;
        if (header.isSortIndicatorShown() && header.sortIndicatorSection() == i)
            option.sortIndicator = QStyleOptionHeader::SortUp;
        const QRect inner =
            header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header);
        const QFontMetrics fm(header.font());
        // Widths only: a header not laid out yet has no height to compare with.
        checkText(faults, header, text, fm.horizontalAdvance(text), inner.width(), 0, 0);
    }
}

// Every page of every tab widget is looked at, each shown in turn.
std::vector<std::string> clippedTexts(QWidget& window) {
    std::vector<std::string> faults;
    const auto look = [&] {
        QCoreApplication::sendPostedEvents();
        for (QLabel* label : window.findChildren<QLabel*>())
            if (label->isVisibleTo(&window))
                checkLabel(faults, *label);
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
            if (button->isVisibleTo(&window))
                checkButton(faults, *button);
        for (QHeaderView* header : window.findChildren<QHeaderView*>())
            if (header->isVisibleTo(&window))
                checkHeader(faults, *header);
    };
    look();
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (page == shown)
                continue;
            tabs->setCurrentIndex(page);
            look();
        }
        tabs->setCurrentIndex(shown);
    }
    return faults;
}

std::string joined(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& f : faults)
        all += "\n  " + f;
    return all;
}

// An empty archive: the end of a central directory that lists nothing.
const QByteArray EmptyZip = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');

class CaptionsFit : public ::testing::Test {
protected:
    void SetUp() override {
        platform.writeFile(QStringLiteral("C:\\a.txt"), "a");
        platform.writeFile(QStringLiteral("C:\\pack.zip"), EmptyZip);
        platform.makeFolder(QStringLiteral("C:\\Data"));
    }
    // Chooses `command` and looks at the dialog it opens, modal or not, then closes it.
    std::vector<std::string> dialogOf(frmFileManager& window, const char* command) {
        std::vector<std::string> faults;
        bool seen = false;
        const QWidgetList before = QApplication::topLevelWidgets();
        const auto inspect = [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(top);
                if (!dialog || !dialog->isVisible() || before.contains(top))
                    continue;
                seen = true;
                faults = clippedTexts(*dialog);
                dialog->reject();
            }
        };
        QTimer::singleShot(0, &window, inspect); // runs inside a modal dialog's own loop
        QAction* item = window.action(QString::fromLatin1(command));
        item->setEnabled(true); // as the context menu enables it for the row under the pointer
        item->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(seen) << command << " opened no dialog";

        return faults;
    }

    test::FakePlatform platform;
    jobs::InlineExecutor executor;
};

// At the size of the README's picture: a narrower window lets its edge cut the last status
// panels, as a status bar does.
TEST_F(CaptionsFit, TheMainWindow) {
    frmFileManager window(platform, executor);
    window.resize(1100, 700);
    window.show();
    EXPECT_EQ(joined(clippedTexts(window)), "") << "at scale " << window.devicePixelRatioF();
}

TEST_F(CaptionsFit, EveryDialog) {
    frmFileManager window(platform, executor);
    window.show();
    const char* const withoutRow[] = {
        "mnuAbout",       "mnuWindowsOptions", "mnuFind", "mnuFilters", "mnuImageViewer",
        "mnuExtractIcon", "mnuShortcut",       "mnuRun",  "mnuZip"};
    for (const char* command : withoutRow)
        EXPECT_EQ(joined(dialogOf(window, command)), "")
            << command << " at scale " << window.devicePixelRatioF();
    // The ones that act on the selected file: the archive's row.
    const auto& rows = window.ListView1->items();
    for (int row = 0; row < rows.rowCountOf(); ++row)
        if (rows.cell(row, 0) == QLatin1String("pack.zip"))
            window.ListView1->setSelectedRow(row);
    for (const char* command : {"mnuMoveFileTo", "mnuUnzip", "mnuFileProperties"})
        EXPECT_EQ(joined(dialogOf(window, command)), "")
            << command << " at scale " << window.devicePixelRatioF();
}

// The dialogs no menu opens at once: a long job's progress and the floppy format.
TEST_F(CaptionsFit, TheProgressAndFormatDialogs) {
    jobs::JobProgressDialog progress(nullptr, QStringLiteral("Deleting"), [] {});
    progress.setProgress({3, 10, QStringLiteral("C:\\Data\\a.txt")});
    progress.show();
    EXPECT_EQ(joined(clippedTexts(progress)), "");
    platform::FloppyFormatDialog format(
        platform.ui(), QStringLiteral("A:\\"), "fd0",
        [](const QDBusMessage&, std::function<void(const QString&)>) {});
    format.show();
    EXPECT_EQ(joined(clippedTexts(format)), "");
}

} // namespace
} // namespace tq
