/*
 * Drives ListSwitches with a real list view and plain menu items, then reads the outcome back from
 * the view and from the items' marks. A setting changed once must show in the list and in both
 * menus. The bar switch is tested apart, on a widget in a window.
 */
#include "filelist/ListSwitches.h"
#include "controls/ListView.h"

#include <QAction>

#include <gtest/gtest.h>

namespace tq {
namespace {

// Both menus' On/Off items, marked as at start-up: check boxes on, grid lines off.
struct SwitchesFixture : ::testing::Test {
    controls::ListView list;
    QAction chkOn, chkOff, turnOn, turnOff, gridOn, gridOff, rGridOn, rGridOff;
    // Declared last because it is built from the list and the items above, and members are built
    // in the order they are declared.
    ListSwitches switches{list, {&chkOn, &chkOff, &turnOn, &turnOff, &gridOn, &gridOff, &rGridOn,
                                 &rGridOff}};

    void SetUp() override {
        switches.setCheckBoxes(true);
        switches.setGridLines(false);
    }
    // Gives one digit per item, in the order passed: with both On items first, "1100" means on in
    // both menus.
    static QString marks(std::initializer_list<QAction*> items) {
        QString out;
        for (QAction* a : items)
            out += a->isChecked() ? u'1' : u'0';
        return out;
    }
};

TEST_F(SwitchesFixture, BothMenusFollowEitherMenu) {
    EXPECT_EQ(marks({&chkOn, &turnOn, &chkOff, &turnOff}), QStringLiteral("1100"));
    EXPECT_EQ(marks({&gridOn, &rGridOn, &gridOff, &rGridOff}), QStringLiteral("0011"));

    switches.setGridLines(true);
    EXPECT_TRUE(list.gridLines());
    EXPECT_EQ(marks({&gridOn, &rGridOn, &gridOff, &rGridOff}), QStringLiteral("1100"));

    switches.setCheckBoxes(false);
    EXPECT_FALSE(list.checkBoxes());
    EXPECT_EQ(marks({&chkOn, &turnOn, &chkOff, &turnOff}), QStringLiteral("0011"));
    // One setting does not touch the other's marks.
    EXPECT_EQ(marks({&gridOn, &rGridOn, &gridOff, &rGridOff}), QStringLiteral("1100"));
}

TEST(BarSwitch, HiddenAndShownAgainWithItsMark) {
    QWidget window;
    QWidget* bar = new QWidget(&window);
    QAction item(QStringLiteral("&Toolbar"));
    item.setCheckable(true);
    item.setChecked(true);
    // A child widget counts as visible only while its window is shown, so without this the last
    // check would fail.
    window.show();

    // Called directly, with no click to flip the mark first: the call itself turns the checked
    // item off and hides the bar.
    ListSwitches::barItemChosen(item, *bar);
    EXPECT_FALSE(item.isChecked());
    EXPECT_FALSE(bar->isVisible());
    ListSwitches::barItemChosen(item, *bar);
    EXPECT_TRUE(item.isChecked());
    EXPECT_TRUE(bar->isVisible());
}

} // namespace
} // namespace tq
