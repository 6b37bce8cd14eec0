// The Find dialog over the screens, the Update menu's commands and the air-group sort.
#include <gtest/gtest.h>

#include "app/find_form.h"
#include "app_fixture.h"
#include "data/layouts.h"
#include "screens/screen.h"

namespace vesk::apptest {
namespace {

class FindTest : public AppTest {
protected:
    // Rows 40 and 41 share the prefix "Yam", so an exact name can be told apart from an earlier
    // substring hit. Row 42's name fills all twenty characters. Row 43 is lower case for the
    // case-sensitivity checks.
    void SetUp() override {
        loadSlot();
        Table& d = st.db.device;
        d.setName(40, "Yamato gun");
        d.setName(41, "Yam");
        d.setName(42, "ABCDEFGHIJKLMNOPQRST");
        d.setName(43, "lower case");
        showScreen("bDevice");
    }
    TFFind& dialog() { return *program->FFind; }
    ui::Edit& search() { return dialog().find<ui::Edit>("SearchItem"); }
    // Opens the Find dialog through the main form's button, the same way a user would.
    void open() { main().find<ui::Button>("bFindItem").click(); }
};

TEST_F(FindTest, ExactMatchesComeFirstThenSubstringsCaseSensitive) {
    open();
    EXPECT_TRUE(dialog().visible());
    // Each typed character searches again: a text without a hit leaves the
    // record its prefix found.
    struct Case {
        const char* typed;
        int row;
    };
    // Rows are table rows, and the list index and the selection are both compared with row - 1.
    // For example, "Yam" gives row 41 and so index 40.
    const Case cases[] = {
        {"Yam", 41},                    // exact, though "Yamato gun" comes first
        {"Yamato", 40},                 // substring
        {"case", 43},                   //
        {"#", 5},                       // no hit: the selection stays
        {"ABCDEFGHIJKLMNOPQRST", 42},   //
        {"ABCDEFGHIJKLMNOPQRSTU", 42},  // a name has 20 characters only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Selecting row 5 before each case lets the no-hit case show that the selection stays at
        // index 4 instead of keeping the previous case's hit.
        select(5);
        search().userSetText(c.typed);
        EXPECT_EQ(list().itemIndex(), c.row - 1);
        EXPECT_EQ(st.DeviceSelection, c.row - 1);
        // The name box must show the found record, so the screen is refreshed and not only the
        // selection moved.
        EXPECT_EQ(find<ui::Edit>("tDeviceName").text(), st.db.device.name(c.row));
    }
    // findRow is called on the devices screen directly and returns the matching row, or -1 when
    // nothing matches.
    Screen& devices = *main().screen(DevicesScreen);
    EXPECT_EQ(findRow(devices, "lower case"), 43);
    EXPECT_EQ(findRow(devices, "lower Case"), -1) << "case-sensitive";
    EXPECT_EQ(findRow(devices, "LOWER"), -1);
    EXPECT_FALSE(st.UnsavedChanges) << "finding changes no data";
}

// Row 0's name is emptied, so the empty text that opening leaves has a match at row 0, whose list
// index is -1.
TEST_F(FindTest, OpeningClearsTheTextAndShowsRowZeroAndEnterClosesIt) {
    st.db.device.setName(0, "");
    select(12);
    open();
    // The selection at row 12 moves to row 0 on the very first opening as well.
    EXPECT_EQ(list().itemIndex(), -1) << "the first opening shows row 0 too";
    select(12);
    search().userSetText("Yam");
    EXPECT_EQ(st.DeviceSelection, 40);
    // Key code 13 is Enter, which hides the dialog.
    search().pressKey(13);
    EXPECT_FALSE(dialog().visible());
    EXPECT_EQ(main().activeControl(), &list()) << "the focus returns to the record list";
    open();
    EXPECT_EQ(search().text(), "");
    EXPECT_EQ(list().itemIndex(), -1) << "the empty text finds the empty name of row 0";
    EXPECT_EQ(box().text(), "000");
}

// Find works on the table of whichever screen is showing. After switching to classes, "Yam" finds
// class row 77 (selection 76), and the device selection stays at 0.
TEST_F(FindTest, SearchesTheCurrentScreensTable) {
    st.db.shipClass.setName(77, "Yam");
    showScreen("bClasses");
    open();
    search().userSetText("Yam");
    EXPECT_EQ(st.ShipClassSelection, 76);
    EXPECT_EQ(st.DeviceSelection, 0) << "the devices' selection is not touched";
}

class UpdateMenuTest : public AppTest {
protected:
    void SetUp() override { loadSlot(); }
};

TEST_F(UpdateMenuTest, NoChangesNothingAndYesGivesEveryUnitItsTypesSlots) {
    using G = AirGroupTable;
    using A = AircraftTable;
    using S = ShipTable;
    using C = ShipClassTable;
    Database& db = st.db;
    // Group 12's type 251 is past the aircraft table, and its marker 99 in slot 3 must survive.
    // Ship 21's class -3 keeps its marker 77. Ship 20's fuel and Dis values must also survive the
    // update.
    db.airGroup.set(G::AircraftType, 10, 7);
    db.airGroup.set(G::AircraftType, 11, 0);
    db.airGroup.set(G::AircraftType, 12, 251);
    db.airGroup.set(G::WeaponDevice, 12, 99, 3);
    db.ship.set(S::ClassIndex, 20, 5);
    db.ship.set(S::ClassIndex, 21, -3);
    db.ship.set(S::WeaponDevice, 21, 77, 4);
    db.ship.set(S::Fuel, 20, 1234);
    db.ship.set(S::WeaponDis, 20, 9, 2);
    // Each item is clicked twice. Answering No must leave the snapshot and the unsaved flag alone;
    // answering Yes applies the update and sets the flag.
    for (const char* item : {"UpdateAllAircraft1", "UpdateAllShipWeapons1"}) {
        SCOPED_TRACE(item);
        st.UnsavedChanges = false;
        const auto before = snapshot();
        messages().answerNo();
        find<ui::MenuItem>(item).click();
        EXPECT_EQ(messages().last().caption, "WARNING!");
        EXPECT_EQ(messages().last().style, 0x34);
        EXPECT_TRUE(snapshot() == before);
        EXPECT_FALSE(st.UnsavedChanges);
        messages().answerYes();
        find<ui::MenuItem>(item).click();
        EXPECT_TRUE(st.UnsavedChanges);
    }
    // Each click shows one prompt (No, then Yes, per item), so indices 0 and 2 are each item's
    // first prompt.
    EXPECT_EQ(messages().shown()[0].text, "This will change all group's weapons.  Continue?");
    EXPECT_EQ(messages().shown()[2].text, "This will change all ships's weapons.  Continue?");
    // Every group whose type indexes the aircraft table must carry that type's ten device, count
    // and facing slots. Types at or past A::Rows are skipped here and checked separately below.
    for (int g = 0; g < db.airGroup.rows(); ++g) {
        const std::int64_t a = db.airGroup.get(G::AircraftType, g);
        if (a >= A::Rows) continue;
        for (int j = 0; j < 10; ++j) {
            ASSERT_EQ(db.airGroup.get(G::WeaponDevice, g, j), db.aircraft.get(A::WeaponDevice, int(a), j));
            ASSERT_EQ(db.airGroup.get(G::WeaponCount, g, j), db.aircraft.get(A::WeaponCount, int(a), j));
            ASSERT_EQ(db.airGroup.get(G::WeaponFacing, g, j), db.aircraft.get(A::WeaponFacing, int(a), j));
        }
    }
    EXPECT_EQ(db.airGroup.get(G::WeaponDevice, 12, 3), 99) << "a type past the table keeps its slots";
    // Only classes in 0 to C::Rows - 1 are copied, and only their twenty device, armor and turret
    // slots.
    for (int s = 0; s < db.ship.rows(); ++s) {
        const std::int64_t c = db.ship.get(S::ClassIndex, s);
        if (c < 0 || c >= C::Rows) continue;
        for (int j = 0; j < 20; ++j) {
            ASSERT_EQ(db.ship.get(S::WeaponDevice, s, j), db.shipClass.get(C::WeaponDevice, int(c), j));
            ASSERT_EQ(db.ship.get(S::WeaponArmor, s, j), db.shipClass.get(C::WeaponArmor, int(c), j));
            ASSERT_EQ(db.ship.get(S::WeaponTurrets, s, j), db.shipClass.get(C::WeaponTurrets, int(c), j));
        }
    }
    EXPECT_EQ(db.ship.get(S::WeaponDevice, 21, 4), 77) << "a negative class keeps its slots";
    EXPECT_EQ(db.ship.get(S::Fuel, 20), 1234);
    EXPECT_EQ(db.ship.get(S::WeaponDis, 20, 2), 9);
}

class SortTest : public AppTest {
protected:
    void SetUp() override { loadSlot(); }
    // The sort menu never shows; its item's click event is raised directly.
    void sort() { find<ui::MenuItem>("AirGroups1").onClick(nullptr); }
};

TEST_F(SortTest, NoChangesNothingAndYesSortsAndRefreshesTheScreenShowing) {
    st.UnsavedChanges = false;
    const auto before = snapshot();
    messages().answerNo();
    sort();
    EXPECT_EQ(messages().last().text, "This will sort all the group slots.  Continue?");
    EXPECT_EQ(messages().last().style, 0x34);
    EXPECT_TRUE(snapshot() == before);
    EXPECT_FALSE(st.UnsavedChanges);

    // With the air-group screen showing, a Yes must redraw its list and boxes from the sorted
    // table.
    showScreen("bAirGroups");
    select(25);
    messages().answerYes();
    sort();
    EXPECT_TRUE(st.UnsavedChanges);
    // Row 25 stays at list index 24 even though the sort may have put another group there.
    EXPECT_EQ(list().itemIndex(), 24) << "the selection keeps its line";
    EXPECT_EQ(list().line(24), rowLine(st.db.airGroup, 25)) << "the list shows the sorted table";
    EXPECT_EQ(find<ui::Edit>("tGroupName").text(), st.db.airGroup.name(25));

    // With the pilots screen showing instead, the list shown still matches its table row for row.
    showScreen("bPilots");
    select(3);
    messages().answerYes();
    sort();
    EXPECT_EQ(list().line(2), rowLine(st.db.pilot, 3));
}

TEST_F(SortTest, MoveAfterASortActsAsPaste) {
    showScreen("bAirGroups");
    st.db.airGroup.setName(30, "Copied group");
    select(30);
    find<ui::Button>("bCopy").click();
    messages().answerYes();
    sort();
    select(2900);
    // The name is read after the sort, because row 30 may now hold a different group than the
    // copied one.
    const std::string atSource = st.db.airGroup.name(30);
    // Move pastes the copied group at row 2900 and leaves row 30 as the sort left it.
    find<ui::Button>("bMove").click();
    EXPECT_EQ(st.db.airGroup.name(2900), "Copied group");
    EXPECT_EQ(st.db.airGroup.name(30), atSource) << "the row the copy came from is no longer the copy's";
    EXPECT_FALSE(find<ui::Button>("bPaste").enabled()) << "the copy is used up";
}

TEST_F(SortTest, AFullSideIsRefusedWithAMessageAndChangesNothing) {
    using G = AirGroupTable;
    // Rows 1 to 950 all get nationality 1, which the test name calls a full side.
    for (int g = 1; g <= 950; ++g) {
        st.db.airGroup.setName(g, "Low");
        st.db.airGroup.set(G::Nationality, g, 1);
    }
    const auto before = snapshot();
    st.UnsavedChanges = false;
    messages().answerYes();
    sort();
    // The refusal comes after the Yes and leaves the data and the unsaved flag untouched.
    EXPECT_EQ(messages().last().caption, "Sort Error [99]");
    EXPECT_EQ(messages().last().style, 0x10);
    EXPECT_TRUE(snapshot() == before);
    EXPECT_FALSE(st.UnsavedChanges);
}

}  // namespace
}  // namespace vesk::apptest
