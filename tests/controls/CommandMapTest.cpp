#include "controls/CommandMap.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <stdexcept>

namespace tq {
namespace {

// Each row gives name, caption, parent and flags, with a parent listed before its children. The
// Off items start checked, in line with a new CheckMarks that reads as off.
const MenuEntry tree[] = {
    {"mnuView", "&View", "", MenuEntry::Submenu},
    {"mnuGridOn", "On", "mnuView", MenuEntry::Checkable},
    {"mnuGridOff", "Off", "mnuView", MenuEntry::Checked},
    {"mnuPopup", "Popup", "", MenuEntry::Submenu | MenuEntry::Hidden},
    {"mnuRGridOn", "On", "mnuPopup", MenuEntry::Checkable},
    {"mnuRGridOff", "Off", "mnuPopup", MenuEntry::Checked},
};

// A wired item runs its handler when chosen, with the mark as it was before the click; a
// mistyped name fails at wiring time instead of silently wiring nothing.
TEST(CommandMapWire, RunsHandlersAndRefusesUnknownNames) {
    QMenuBar bar;
    CommandMap map(bar, tree);
    int runs = 0;
    // Starts true, so the check for false passes only if the handler stored what it saw.
    bool markSeen = true;
    // The table has mnuGridOn: wiring ignores case.
    map.wire(QStringLiteral("MNUGRIDON"), [&] {
        ++runs;
        markSeen = map.action(QStringLiteral("mnuGridOn"))->isChecked();
    });
    map.action(QStringLiteral("mnuGridOn"))->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(markSeen);
    // Choosing a checkable item leaves its mark alone; changing it is up to the handler.
    EXPECT_FALSE(map.action(QStringLiteral("mnuGridOn"))->isChecked());

    EXPECT_THROW(map.wire(QStringLiteral("mnuGridOnn"), [] {}), std::invalid_argument);
    EXPECT_THROW(map.item(QStringLiteral("mnuNothing")), std::invalid_argument);
}

// What a handler throws reaches the caller of choose() once the item's later handlers have run,
// and a choice made inside a handler throws to that handler alone; a click has nobody to throw
// to, nor has an item nobody wired.
TEST(CommandMapWire, ChooseThrowsWhatAHandlerThrew) {
    QMenuBar bar;
    CommandMap map(bar, tree);
    int laterRuns = 0;
    map.wire(QStringLiteral("mnuGridOff"), [] { throw std::runtime_error("off"); });
    map.wire(QStringLiteral("mnuGridOn"), [&] {
        EXPECT_THROW(map.choose(QStringLiteral("mnuGridOff")), std::runtime_error);
        throw std::length_error("on");
    });
    map.wire(QStringLiteral("mnuGridOn"), [&] { ++laterRuns; });
    EXPECT_THROW(map.choose(QStringLiteral("mnuGridOn")), std::length_error);
    EXPECT_EQ(laterRuns, 1);
    EXPECT_NO_THROW(map.action(QStringLiteral("mnuGridOn"))->trigger());
    EXPECT_EQ(laterRuns, 2);
    EXPECT_NO_THROW(map.choose(QStringLiteral("mnuRGridOn")));
}

TEST(CommandMapWire, CheckMarksKeepBothMenusInStep) {
    QMenuBar bar;
    CommandMap map(bar, tree);
    CheckMarks grid(map, {"mnuGridOn", "mnuRGridOn"}, {"mnuGridOff", "mnuRGridOff"});
    EXPECT_FALSE(grid.isOn());
    grid.set(true);
    for (const char* name : {"mnuGridOn", "mnuRGridOn"})
        EXPECT_TRUE(map.action(QLatin1String(name))->isChecked()) << name;
    for (const char* name : {"mnuGridOff", "mnuRGridOff"})
        EXPECT_FALSE(map.action(QLatin1String(name))->isChecked()) << name;
    EXPECT_TRUE(grid.isOn());
    EXPECT_THROW(CheckMarks(map, {"mnuGridOn"}, {"mnuNoSuch"}), std::invalid_argument);
}

} // namespace
} // namespace tq
