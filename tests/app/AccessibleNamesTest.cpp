// What a screen reader is told of each window: every control a user can reach has a name and
// a role, the list's columns their headers, and each dialog a default and a cancel button.
#include "app/frmFileManager.h"
#include "controls/ListView.h"
#include "jobs/InlineExecutor.h"
#include "jobs/JobProgressDialog.h"
#include "platform/linux/FloppyFormatDialog.h"
#include "support/FakePlatform.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace tq {
namespace {

// A control the user can reach: buttons, fields, lists, tabs, sliders. The parts Qt builds
// inside another control (a combo box's field and list, a scroll area's bars, a tab bar's
// arrows) speak through their owner and are left out.
bool isControl(const QWidget* w) {
    if (qobject_cast<const QScrollBar*>(w))
        return false;
    for (const QWidget* up = w->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractSpinBox*>(up) ||
            qobject_cast<const QTabBar*>(up) || qobject_cast<const QHeaderView*>(up))
            return false;
    if (qobject_cast<const QHeaderView*>(w))
        return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

QString describe(const QWidget* top, const QWidget* w) {
    return top->objectName() + u'/' +
           (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                      : w->objectName());
}

// The controls of `top` shown to the user that give a screen reader no name or no role, and
// the shown columns of its lists without a header text.
QStringList unnamed(QWidget* top) {
    QStringList missing;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(top) || !isControl(w))
            continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
            missing << describe(top, w);
        else if (face->role() == QAccessible::NoRole || face->role() == QAccessible::Client)
            missing << describe(top, w) + QStringLiteral(" (no role)");
        // An editable box's field is a control of its own to a screen reader.
        if (auto* box = qobject_cast<QComboBox*>(w); box && box->lineEdit()) {
            QAccessibleInterface* field = QAccessible::queryAccessibleInterface(box->lineEdit());
            if (!field || field->text(QAccessible::Name).trimmed().isEmpty())
                missing << describe(top, w) + QStringLiteral(" field");
        }
        auto* view = qobject_cast<QAbstractItemView*>(w);
        auto* tree = qobject_cast<QTreeView*>(w);
        if (view && tree && !tree->isHeaderHidden() && view->model())
            for (int c = 0; c < view->model()->columnCount(); ++c)
                if (!tree->isColumnHidden(c) &&
                    view->model()->headerData(c, Qt::Horizontal).toString().trimmed().isEmpty())
                    missing << describe(top, w) + QStringLiteral(" column %1").arg(c);
    }
    return missing;
}

struct AccessibleNames : ::testing::Test {
    void SetUp() override {
        p.makeTree({{"C:\\Data\\a.txt", 3}, {"C:\\Data\\Sub\\"}});
        p.fakeSettings().values[QStringLiteral("Tamsel Quillon/Settings/Directory")] =
            QStringLiteral("C:\\Data\\");
        w = std::make_unique<frmFileManager>(p, executor);
        w->show();
    }

    // Chooses `item` and, once its modal dialog is up, hands it to `look` and closes it.
    void withDialog(const char* item, const std::function<void(QDialog&)>& look) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen = true;
            look(*dialog);
            dialog->reject();
        });
        w->action(QLatin1String(item))->trigger();
        // A modeless dialog is up once the item returns.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isVisible()) {
                seen = true;
                look(*dialog);
                dialog->reject();
            }
        EXPECT_TRUE(seen) << item << " showed no dialog";
    }

    test::FakePlatform p;
    jobs::InlineExecutor executor;
    std::unique_ptr<frmFileManager> w;
};

TEST_F(AccessibleNames, EveryControlOfTheMainWindowHasANameAndARole) {
    EXPECT_EQ(unnamed(w.get()).join(u' ').toStdString(), "");
    // A bar's picture buttons are called what their tool tips say.
    int buttons = 0;
    for (QWidget* bar : {static_cast<QWidget*>(w->tbToolBar), static_cast<QWidget*>(w->Toolbar1)})
        for (QToolButton* button : bar->findChildren<QToolButton*>()) {
            if (!button->defaultAction() || button->defaultAction()->isSeparator())
                continue;
            ++buttons;
            EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
                      button->defaultAction()->toolTip());
        }
    EXPECT_GT(buttons, 10);
}

// The rows of the list and the tree are items a screen reader can walk, cell by cell.
TEST_F(AccessibleNames, TheListAndTheTreeExposeTheirRows) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w->ListView1);
    ASSERT_TRUE(list && list->tableInterface());
    EXPECT_EQ(list->tableInterface()->rowCount(), w->ListView1->items().rowCountOf());
    ASSERT_GT(list->tableInterface()->rowCount(), 0);
    QAccessibleInterface* cell = list->tableInterface()->cellAt(0, 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("a.txt"));
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(w->TreeView1);
    ASSERT_TRUE(tree && tree->tableInterface());
    EXPECT_GT(tree->tableInterface()->rowCount(), 0);
}

// The steps of `dialog`'s tab order, from the control it starts on, that go back up a column:
// to a control above the one before it that shares much of its width. Moving on to the next
// column, or down, follows the layout.
QStringList tabOrderAgainstLayout(QDialog& dialog) {
    std::vector<QWidget*> chain;
    QWidget* start = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    QWidget* f = start;
    do {
        if (f->window() == &dialog && f->isVisibleTo(&dialog) && f->isEnabled() &&
            (f->focusPolicy() & Qt::TabFocus) && isControl(f) && !qobject_cast<QTabBar*>(f))
            chain.push_back(f);
        f = f->nextInFocusChain();
    } while (f != start);
    QStringList back;
    for (size_t i = 1; i < chain.size(); ++i) {
        const QRect a(chain[i - 1]->mapTo(&dialog, QPoint()), chain[i - 1]->size());
        const QRect b(chain[i]->mapTo(&dialog, QPoint()), chain[i]->size());
        const int shared = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
        if (b.bottom() < a.top() && shared > std::min(a.width(), b.width()) / 4)
            back << describe(&dialog, chain[i - 1]) + QStringLiteral(" -> ") +
                        describe(&dialog, chain[i]);
    }
    return back;
}

// Whether Enter presses a button of the shown `dialog` wherever the focus is: a default button
// (set, or the first button of the focus chain that takes it, as a shown dialog makes it).
bool hasDefaultButton(QDialog& dialog) {
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->isVisibleTo(&dialog) && button->isEnabled() && button->isDefault())
            return true;
    return false;
}

// Each dialog names its controls and is used from the keyboard: Tab goes through it as it is
// laid out, Enter has a button to press and Escape cancels.
// What every dialog gives the keyboard and a screen reader. Escape cancels: most dialogs close
// at once (`closes`), a long job's progress stays until its job has stopped.
void expectUsable(QDialog& dialog, bool closes = true) {
    EXPECT_EQ(unnamed(&dialog).join(u' ').toStdString(), "");
    EXPECT_EQ(tabOrderAgainstLayout(dialog).join(u' ').toStdString(), "");
    // The viewer's Enter belongs to its fields: the pattern box applies its pattern.
    if (dialog.objectName() != QLatin1String("frmImageViewer")) {
        EXPECT_TRUE(hasDefaultButton(dialog));
    }
    QTest::keyClick(&dialog, Qt::Key_Escape);
    if (closes) {
        EXPECT_FALSE(dialog.isVisible()) << "Escape leaves it open";
    }
}

TEST_F(AccessibleNames, EveryDialogNamesItsControlsAndTakesTabEnterAndEscape) {
    w->ListView1->setSelectedRow(0);
    w->action(QStringLiteral("mnuUnzip"))->setEnabled(true); // as for a selected archive
    for (const char* item : {"mnuFind", "mnuFilters", "mnuMoveTo", "mnuRun", "mnuShortcut",
                             "mnuExtractIcon", "mnuImageViewer", "mnuWindowsOptions", "mnuAbout",
                             "mnuZip", "mnuUnzip", "mnuFileProperties", "mnuProperties"}) {
        SCOPED_TRACE(item);
        withDialog(item, [](QDialog& dialog) { expectUsable(dialog); });
    }
}

// The dialogs no menu opens by itself: a long job's progress and the floppy format.
TEST_F(AccessibleNames, ProgressAndFormatDialogsNameTheirControls) {
    int cancels = 0;
    jobs::JobProgressDialog progress(w.get(), QStringLiteral("Deleting"), [&] { ++cancels; });
    progress.setProgress({3, 10, QStringLiteral("C:\\Data\\a.txt")});
    progress.show();
    expectUsable(progress, false);
    EXPECT_EQ(cancels, 1);
    platform::FloppyFormatDialog format(
        p.ui(), QStringLiteral("A:"), "fd0", [](const QDBusMessage&, auto) {}, w.get());
    format.show();
    expectUsable(format);
}

} // namespace
} // namespace tq
