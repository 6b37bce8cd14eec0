// The ship classes screen driven through its controls: fill and show, the
// class fields, the weapon slots on both pages, the record operations with
// the ships' classes, and the update of the ships' weapons.
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "records/weapon_updates.h"
#include "app_fixture.h"
#include "data/layouts.h"
#include "data/numtext.h"
#include "ui/qt/qt_renderer.h"

namespace vesk::apptest {
namespace {

using C = ShipClassTable;
using S = ShipTable;

// Each test starts with sample slot 30 loaded and the Ship Classes screen shown.
class ClassesTest : public AppTest {
protected:
    void SetUp() override {
        loadSlot();
        showScreen("bClasses");
    }
    void nextPage() { find<ui::Button>("bPage").click(); }
    Table& classes() { return st.db.shipClass; }
    Table& ships() { return st.db.ship; }
    // Gives class `row` distinct values in every slot so that a slot read
    // from the wrong element shows.
    void markSlots(int row) {
        // Slot j gets device 100+j, count 1+j, facing j%6, ammo 40+j, turrets j%4 and armor -j.
        // For example, slot 9 holds device 109, which row 10 of page one must show.
        for (int j = 0; j < 20; ++j) {
            classes().set(C::WeaponDevice, row, 100 + j, j);
            classes().set(C::WeaponCount, row, 1 + j, j);
            classes().set(C::WeaponFacing, row, j % 6, j);
            classes().set(C::WeaponAmmo, row, 40 + j, j);
            classes().set(C::WeaponTurrets, row, j % 4, j);
            classes().set(C::WeaponArmor, row, -j, j);
        }
    }
};

TEST_F(ClassesTest, FillListsTheClassesAndPreparesThePanelForTwentySlots) {
    EXPECT_EQ(st.CurrentScreen, ClassesScreen);
    EXPECT_EQ(find<ui::Label>("ScreenLabel").caption(), "Ship Classes");
    EXPECT_TRUE(find<ui::Panel>("ClassesPanel").isShowing());
    EXPECT_TRUE(find<ui::Panel>("WeaponsPanel").isShowing());
    EXPECT_FALSE(find<ui::Panel>("DevicesPanel").visible());
    // The list has 1999 lines because class 0 is not listed, so line index row-1 holds class row;
    // names are cut to 20 characters by %.20s.
    ASSERT_EQ(list().count(), 1999);
    for (int row : {1, 2, 1000, 1999})
        EXPECT_EQ(list().line(row - 1), format("%03d- %.20s", row, classes().name(row).c_str()));
    EXPECT_EQ(box().text(), "001");

    const auto& type = combo("c_Type");
    // There are 49 ship types, numbered 000 to 048.
    ASSERT_EQ(type.count(), 49);
    EXPECT_EQ(type.item(0), "000- none");
    EXPECT_EQ(type.item(35), "035- LSM(R)");
    EXPECT_EQ(type.item(48), "048- LCT");

    EXPECT_TRUE(find<ui::Button>("bPage").enabled());
    EXPECT_EQ(find<ui::Button>("bPage").caption(), "1-10");
    EXPECT_EQ(find<ui::Button>("Button2").caption(), "Update Weapons for All Ships");
    // The device list holds 1000 entries, 000 to 999, and the ten rows share this one list object,
    // compared below by identity.
    const auto& devices = slotList("w_DC", 1).items();
    ASSERT_EQ(devices->count(), 1000);
    EXPECT_EQ(devices->at(0), "000- None");
    EXPECT_EQ(devices->at(7), format("007- %.20s", st.db.device.name(7).c_str()));
    EXPECT_EQ(devices->at(999), format("999- %.20s", st.db.device.name(999).c_str()));
    const auto& facings = slotList("w_Facing", 1).items();
    ASSERT_EQ(facings->count(), 10);
    EXPECT_EQ(facings->at(0), "00- F");
    EXPECT_EQ(facings->at(4), "04- LS");
    EXPECT_EQ(facings->at(9), "09- none");
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(slotList("w_DC", k).items(), devices) << "the ten device lists share one list";
        EXPECT_EQ(slotList("w_Facing", k).items(), facings);
        EXPECT_EQ(find<ui::Label>("w_L" + std::to_string(k)).caption(), "Wpn " + std::to_string(k));
        EXPECT_EQ(slotEdit("w_D", k).text(), "00");
        // The w_D boxes show 00 and stay disabled on this screen, while the other five slot fields
        // accept input.
        EXPECT_FALSE(slotEdit("w_D", k).enabled());
        for (const char* family : {"w_DN", "w_NW", "w_Turrets", "w_Ammo", "w_Armor"})
            EXPECT_TRUE(slotEdit(family, k).enabled()) << family;
    }
}

TEST_F(ClassesTest, ShowWritesTheClassFieldsAndSlotsInTheirFormats) {
    classes().setName(12, "Iowa");
    classes().set(C::Type, 12, 4);
    classes().set(C::MaxSpeed, 12, -3);
    classes().set(C::Upgrade, 12, 40000);
    classes().set(C::BitMap, 12, 65535);
    classes().set(C::Capacity, 12, -25536);
    classes().set(C::FirstYear, 12, 200);  // longer than the two characters a user may type
    classes().set(C::WeaponDevice, 12, 12, 0);
    classes().set(C::WeaponCount, 12, 7, 0);
    classes().set(C::WeaponFacing, 12, 3, 0);
    classes().set(C::WeaponAmmo, 12, 5, 0);
    classes().set(C::WeaponTurrets, 12, 150, 0);
    classes().set(C::WeaponArmor, 12, -1, 0);
    classes().set(C::WeaponCount, 12, 0, 1);  // an empty slot shows no facing
    classes().set(C::WeaponFacing, 12, 3, 1);
    classes().set(C::WeaponCount, 12, 1, 2);  // a facing without an item shows none
    classes().set(C::WeaponFacing, 12, 10, 2);
    // The snapshot is taken after every set call above, so the final comparison only catches what
    // showing the rows writes.
    const auto before = snapshot();
    st.UnsavedChanges = false;
    select(12);

    // The record number and device number are padded to three digits, counts and ammo to two,
    // while signed and wide fields print as plain decimals.
    EXPECT_EQ(box().text(), "012");
    EXPECT_EQ(edit("tClassName").text(), "Iowa");
    EXPECT_EQ(combo("c_Type").itemIndex(), 4);
    EXPECT_EQ(edit("c_MaxSpeed").text(), "-3");
    EXPECT_EQ(edit("c_Upgrade").text(), "40000");
    EXPECT_EQ(edit("c_BitMap").text(), "65535");
    EXPECT_EQ(edit("c_Capacity").text(), "-25536");
    EXPECT_EQ(edit("c_FirstYear").text(), "200");
    EXPECT_EQ(edit("w_DN1").text(), "012");
    EXPECT_EQ(combo("w_DC1").itemIndex(), 12);
    EXPECT_EQ(edit("w_NW1").text(), "07");
    EXPECT_EQ(combo("w_Facing1").itemIndex(), 3);
    EXPECT_EQ(edit("w_Ammo1").text(), "05");
    EXPECT_EQ(edit("w_Turrets1").text(), "150");
    EXPECT_EQ(edit("w_Armor1").text(), "-1");
    EXPECT_EQ(edit("w_NW2").text(), "00");
    // Both slot 2 (count 0) and slot 3 (facing 10, one past the ten items 00 to 09) leave the
    // facing list unselected.
    EXPECT_EQ(combo("w_Facing2").itemIndex(), -1);
    EXPECT_EQ(combo("w_Facing3").itemIndex(), -1);

    // Type 49 is one past the last of the 49 entries, so the combo shows no selection but the
    // stored value stays. The original is restored before the snapshots are compared.
    const std::int64_t type13 = classes().get(C::Type, 13);
    classes().set(C::Type, 13, 49);
    select(13);
    EXPECT_EQ(combo("c_Type").itemIndex(), -1);
    EXPECT_EQ(classes().get(C::Type, 13), 49);
    classes().set(C::Type, 13, type13);
    EXPECT_TRUE(snapshot() == before) << "showing stores nothing";
    EXPECT_FALSE(st.UnsavedChanges);
}

TEST_F(ClassesTest, PageButtonTurnsTheTenRowsBetweenSlotsOneToTenAndElevenToTwenty) {
    markSlots(12);
    select(12);
    // Page one shows slot 9 in row 10: device 100+9 = 109.
    EXPECT_EQ(edit("w_DN10").text(), "109");

    nextPage();
    EXPECT_EQ(st.WeaponsPage, 2);
    EXPECT_EQ(find<ui::Button>("bPage").caption(), "11-20");
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        // Row k of page two is slot j = 9+k, e.g. row 1 is slot 10, with device 110, count 11 and
        // facing 4.
        const int j = 9 + k;
        EXPECT_EQ(find<ui::Label>("w_L" + std::to_string(k)).caption(), "Wpn " + std::to_string(10 + k));
        EXPECT_EQ(slotEdit("w_DN", k).text(), format("%03d", 100 + j));
        EXPECT_EQ(slotList("w_DC", k).itemIndex(), 100 + j);
        EXPECT_EQ(slotEdit("w_NW", k).text(), format("%02d", 1 + j));
        EXPECT_EQ(slotList("w_Facing", k).itemIndex(), j % 6);
        EXPECT_EQ(slotEdit("w_Ammo", k).text(), format("%02d", 40 + j));
        EXPECT_EQ(slotEdit("w_Turrets", k).text(), format("%02d", j % 4));
        EXPECT_EQ(slotEdit("w_Armor", k).text(), format("%d", -j));
    }

    // Another screen and back: the page stays, and the fill shows slot 20 too.
    showScreen("bDevice");
    // The page button is disabled on the devices screen; coming back to classes restores it on the
    // page last chosen.
    EXPECT_FALSE(find<ui::Button>("bPage").enabled());
    showScreen("bClasses");
    EXPECT_EQ(find<ui::Button>("bPage").caption(), "11-20");
    EXPECT_EQ(find<ui::Label>("w_L10").caption(), "Wpn 20");
    // Row 10 on page two is slot 19, whose armor markSlots set to -19.
    EXPECT_EQ(edit("w_Armor10").text(), "-19");

    nextPage();
    EXPECT_EQ(st.WeaponsPage, 1);
    EXPECT_EQ(find<ui::Button>("bPage").caption(), "1-10");
    EXPECT_EQ(find<ui::Label>("w_L1").caption(), "Wpn 1");
    EXPECT_EQ(edit("w_DN1").text(), "100");
}

TEST_F(ClassesTest, EditsOnPageTwoGoToSlotsElevenToTwentyAndLeaveTheFirstPage) {
    markSlots(12);
    select(12);
    nextPage();
    // Slots 0 to 9 of all six arrays are recorded, so the test can show that edits on page two
    // leave them alone.
    std::vector<std::int64_t> firstPage;
    for (const Column* c : {&C::WeaponDevice, &C::WeaponCount, &C::WeaponFacing, &C::WeaponAmmo, &C::WeaponTurrets,
                            &C::WeaponArmor})
        for (int j = 0; j < 10; ++j) firstPage.push_back(classes().get(*c, 12, j));
    st.UnsavedChanges = false;

    edit("w_NW3").userSetText("4");
    slotList("w_DC", 3).pick(7);
    slotList("w_Facing", 3).pick(2);
    edit("w_Armor5").userSetText("120");
    edit("w_Ammo6").userSetText("");
    edit("w_Turrets7").userSetText("3x");
    // Row 3 on page two is slot 3+9 = 12, and rows 5, 6 and 7 are slots 14, 15 and 16.
    EXPECT_EQ(classes().get(C::WeaponCount, 12, 12), 4);
    EXPECT_EQ(classes().get(C::WeaponDevice, 12, 12), 7);
    EXPECT_EQ(edit("w_DN3").text(), "007");
    EXPECT_EQ(classes().get(C::WeaponFacing, 12, 12), 2);
    EXPECT_EQ(classes().get(C::WeaponArmor, 12, 14), 120);
    // An emptied edit stores 0, and "3x" stores 3.
    EXPECT_EQ(classes().get(C::WeaponAmmo, 12, 15), 0);
    EXPECT_EQ(classes().get(C::WeaponTurrets, 12, 16), 3);
    EXPECT_TRUE(st.UnsavedChanges);

    std::vector<std::int64_t> after;
    for (const Column* c : {&C::WeaponDevice, &C::WeaponCount, &C::WeaponFacing, &C::WeaponAmmo, &C::WeaponTurrets,
                            &C::WeaponArmor})
        for (int j = 0; j < 10; ++j) after.push_back(classes().get(*c, 12, j));
    EXPECT_EQ(after, firstPage);

    // Dis has no column for classes: its boxes cannot be typed in.
    const auto before = snapshot();
    // The typed text is rejected, the box reads 00 again, and no table changes.
    edit("w_D1").userSetText("9");
    EXPECT_EQ(edit("w_D1").text(), "00");
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(ClassesTest, DevicesAboveTheOneByteRangeKeepTheirLowByte) {
    select(12);
    struct Case {
        const char* how;
        int device;      // typed or chosen
        int stored;      // the low byte
        const char* dn;  // what the number box reads afterwards
    };
    // Only the low byte is stored: 300 gives 300-256 = 44, 256 gives 0, and 999 gives 999-3*256 =
    // 231. The number box keeps what was typed or chosen, while the list selects the stored byte.
    const Case cases[] = {{"typed", 300, 44, "300"}, {"typed", 255, 255, "255"}, {"typed", 256, 0, "256"},
                          {"chosen", 300, 44, "300"}, {"chosen", 7, 7, "007"}, {"chosen", 999, 231, "999"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.how << " " << c.device);
        if (std::strcmp(c.how, "typed") == 0)
            edit("w_DN1").userSetText(std::to_string(c.device));
        else
            combo("w_DC1").pick(c.device);
        EXPECT_EQ(classes().get(C::WeaponDevice, 12, 0), c.stored);
        EXPECT_EQ(edit("w_DN1").text(), c.dn);
        EXPECT_EQ(combo("w_DC1").itemIndex(), c.stored);
    }
    // Selecting the row again rereads the last stored byte, 231, left by device 999.
    select(12);
    EXPECT_EQ(edit("w_DN1").text(), "231") << "the next show reads the stored byte";
}

TEST_F(ClassesTest, WithNoLineSelectedEditsGoToRowZero) {
    // Number 0 selects no line, leaving the list index and the stored selection at -1; the edits
    // below then land on class row 0.
    box().userSetText("0");
    EXPECT_EQ(list().itemIndex(), -1);
    EXPECT_EQ(st.ShipClassSelection, -1);
    edit("c_Fuel").userSetText("77");
    edit("w_NW2").userSetText("5");
    combo("w_DC2").pick(9);
    EXPECT_EQ(classes().get(C::Fuel, 0), 77);
    EXPECT_EQ(classes().get(C::WeaponCount, 0, 1), 5);
    EXPECT_EQ(classes().get(C::WeaponDevice, 0, 1), 9);

    // A number past the last class is clamped to 1999, which is line index 1998.
    box().userSetText("2500");
    EXPECT_EQ(box().text(), "1999");
    EXPECT_EQ(list().itemIndex(), 1998);
}

// Ships naming classes 3, 5, 7 and 1999, and one without a class.
class ClassesRecordOpsTest : public ClassesTest {
protected:
    void SetUp() override {
        ClassesTest::SetUp();
        // The last class blank, so that an Insert may push it off the table.
        select(1999);
        find<ui::Button>("bRemove").click();
        // Every ship from row 1 up is first given class 100, so only the ships named below point
        // at classes near those the record operations touch.
        for (int s = 1; s < S::Rows; ++s) ships().set(S::ClassIndex, s, 100);
        // Ship 13 has class 0, and ship 15 names class 12 for the copy and move test.
        const std::pair<int, int> named[] = {{10, 3}, {11, 5}, {12, 7}, {13, 0}, {14, 1999}, {15, 12}};
        for (auto [ship, cls] : named) ships().set(S::ClassIndex, ship, cls);
    }
    std::int64_t classOf(int ship) { return ships().get(S::ClassIndex, ship); }
};

TEST_F(ClassesRecordOpsTest, InsertAndRemoveRenumberTheShipsClasses) {
    const std::string name7 = classes().name(7);
    classes().set(C::Hidden42000, 5, 1234);
    select(5);
    // Inserting at 5 shifts the class rows from 5 up by one. Ship 11's class 5 becomes 6 and ship
    // 12's 7 becomes 8, while class 3 stays. Class 1999 falls off the table, so ship 14 drops to
    // 0. Hidden42000 stays with row 5.
    click("bInsert");
    EXPECT_EQ(classes().name(5), "");
    EXPECT_EQ(classes().name(8), name7);
    EXPECT_EQ(classes().get(C::Hidden42000, 5), 1234) << "stays with its row number";
    EXPECT_EQ(list().line(4), "005- ");
    EXPECT_EQ(edit("tClassName").text(), "");
    EXPECT_EQ(edit("w_DN1").text(), "000");
    EXPECT_EQ(classOf(10), 3);
    EXPECT_EQ(classOf(11), 6);
    EXPECT_EQ(classOf(12), 8);
    EXPECT_EQ(classOf(13), 0);
    EXPECT_EQ(classOf(14), 0) << "class 1999 was pushed off the table";

    click("bRemove");  // the blank row 5 goes again
    EXPECT_EQ(classes().name(7), name7);
    EXPECT_EQ(classOf(11), 5);
    EXPECT_EQ(classOf(12), 7);
    select(5);
    // Removing class 5 sends its ship to 0 and shifts higher classes down by one (ship 12 goes
    // from 7 to 6), leaving the last row blank.
    click("bRemove");
    EXPECT_EQ(classOf(11), 0);
    EXPECT_EQ(classOf(12), 6);
    EXPECT_EQ(classOf(10), 3);
    EXPECT_EQ(classes().name(1999), "");
}

TEST_F(ClassesRecordOpsTest, InsertThatWouldLoseTheLastClassIsRefused) {
    classes().setName(1999, "Last");
    const auto before = snapshot();
    select(5);
    // The last class now has a name, so an insert would push it off: every table stays as it was,
    // and the error message names the class.
    click("bInsert");
    EXPECT_TRUE(snapshot() == before);
    ASSERT_FALSE(messages().shown().empty());
    EXPECT_EQ(messages().last().caption, "Insert Error [99]");
    EXPECT_NE(messages().last().text.find("1999- Last"), std::string::npos);
}

TEST_F(ClassesRecordOpsTest, CopyPasteAndMoveCarryTheWholeClassAndMoveItsShips) {
    markSlots(12);
    classes().set(C::Hidden42000, 12, 7);
    const std::string name12 = classes().name(12);
    select(12);
    // Copy enables both Paste and Move.
    click("bCopy");
    EXPECT_TRUE(find<ui::Button>("bPaste").enabled());
    EXPECT_TRUE(find<ui::Button>("bMove").enabled());

    select(30);
    // Paste brings over the name, the hidden field and all twenty slots (e.g. slot 19 armor -19),
    // but repoints no ship.
    click("bPaste");
    EXPECT_EQ(classes().name(30), name12);
    EXPECT_EQ(classes().get(C::Hidden42000, 30), 7);
    EXPECT_EQ(classes().get(C::WeaponArmor, 30, 19), -19);
    EXPECT_EQ(edit("w_DN1").text(), "100") << "the refresh shows the pasted class";
    EXPECT_EQ(list().line(29), format("030- %.20s", name12.c_str()));
    EXPECT_EQ(classOf(15), 12) << "Paste moves no ship";

    select(31);
    // Move copies class 12 to 31 and blanks row 12, hidden field and slots included. It repoints
    // ship 15 from 12 to 31, disables Paste and Move again, and keeps 1999 list lines.
    click("bMove");
    EXPECT_EQ(classes().name(31), name12);
    EXPECT_EQ(classes().name(12), "");
    EXPECT_EQ(classes().get(C::Hidden42000, 12), 0);
    EXPECT_EQ(classes().get(C::WeaponDevice, 12, 0), 0);
    EXPECT_EQ(classOf(15), 31);
    EXPECT_FALSE(find<ui::Button>("bPaste").enabled());
    EXPECT_FALSE(find<ui::Button>("bMove").enabled());
    EXPECT_EQ(list().count(), 1999);
}

TEST_F(ClassesRecordOpsTest, RecordOperationsRebuildNoDropDownList) {
    select(20);
    const auto devices = combo("w_DC1").items();
    const auto types = combo("c_Type").items();
    // Renaming device 7 after the lists are built shows whether any record operation rebuilds
    // them: they stay the same objects with the old text until the screen is filled again.
    st.db.device.setName(7, "Renamed");
    for (const char* b : {"bInsert", "bCopy", "bPaste", "bRemove", "bMove"}) click(b);
    EXPECT_EQ(combo("w_DC1").items(), devices);
    EXPECT_EQ(combo("c_Type").items(), types);
    EXPECT_NE(devices->at(7), "007- Renamed");
    showScreen("bClasses");
    EXPECT_EQ(combo("w_DC1").items()->at(7), "007- Renamed") << "the next fill does";
}

TEST_F(ClassesTest, UpdateWeaponsCopiesTheSixSlotArraysIntoEveryShipOfTheClass) {
    markSlots(12);
    for (int s : {20, 21, 22}) {
        // Ships 20 and 21 get class 12 and ship 22 class 13. Each gets fuel and three slot arrays
        // set to values the update must either replace or keep.
        ships().set(S::ClassIndex, s, s == 22 ? 13 : 12);
        ships().set(S::Fuel, s, 4321);
        for (int j = 0; j < 20; ++j) {
            ships().set(S::WeaponDevice, s, 1, j);
            ships().set(S::WeaponArmor, s, 999, j);
            ships().set(S::WeaponDis, s, 2, j);
        }
    }
    const std::pair<const Column*, const Column*> arrays[] = {
        {&S::WeaponDevice, &C::WeaponDevice}, {&S::WeaponCount, &C::WeaponCount},
        {&S::WeaponFacing, &C::WeaponFacing}, {&S::WeaponAmmo, &C::WeaponAmmo},
        {&S::WeaponArmor, &C::WeaponArmor},   {&S::WeaponTurrets, &C::WeaponTurrets}};
    // Every ship of class 12 (the sample's own ones too) and nothing else.
    Database expected = st.db;
    // The expected database is the current one with only the six class arrays overwritten, for
    // each ship whose class is 12; Dis, fuel and the other classes' ships keep their values.
    for (int s = 0; s < S::Rows; ++s)
        if (ships().get(S::ClassIndex, s) == 12)
            for (auto [ship, cls] : arrays)
                for (int j = 0; j < 20; ++j) expected.ship.set(*ship, s, classes().get(*cls, 12, j), j);

    select(12);
    st.UnsavedChanges = false;
    // Button2 is Update Weapons for All Ships, and every table is then compared byte for byte with
    // the expected one.
    find<ui::Button>("Button2").click();
    EXPECT_TRUE(st.UnsavedChanges);
    for (Kind k : FileOrder) EXPECT_TRUE(std::ranges::equal(st.db.table(k).bytes(), expected.table(k).bytes()));
    EXPECT_EQ(ships().get(S::WeaponArmor, 21, 19), -19);
    EXPECT_EQ(ships().get(S::Fuel, 21), 4321);
    EXPECT_EQ(ships().get(S::WeaponDis, 21, 19), 2);
    EXPECT_EQ(ships().get(S::WeaponDevice, 22, 0), 1) << "another class's ship keeps its slots";

    // Pressed again, nothing changes, and nothing is marked.
    st.UnsavedChanges = false;
    // The second press writes the values already stored, so the change flag stays clear.
    find<ui::Button>("Button2").click();
    EXPECT_FALSE(st.UnsavedChanges);
}

TEST_F(ClassesTest, UpdatingAllShipsGivesEachShipOfARealClassItsClassSlots) {
    markSlots(12);
    markSlots(0);
    markSlots(1999);
    // Classes -1 and 2000 lie outside the table, so their ships keep count 77 in slot 19. Classes
    // 0, 12 and 1999 are real and copy count 1+19 = 20 from markSlots.
    const std::pair<int, int> shipClass[] = {{30, 12}, {31, 0}, {32, 1999}, {33, -1}, {34, 2000}};
    for (auto [ship, cls] : shipClass) {
        ships().set(S::ClassIndex, ship, cls);
        ships().set(S::WeaponCount, ship, 77, 19);
    }
    updateAllShipWeapons(st.db);
    for (auto [ship, cls] : shipClass) {
        SCOPED_TRACE(ship);
        const bool real = cls >= 0 && cls < C::Rows;
        EXPECT_EQ(ships().get(S::WeaponCount, ship, 19), real ? 20 : 77);
    }
}

TEST_F(ClassesTest, BrowsingEveryClassOnBothPagesSavesTheSameFiles) {
    expectBrowsingSavesTheSameFiles([&] {
        // Every class row is selected on page one and then on page two; the second nextPage
        // returns to page one.
        for (int page = 0; page < 2; ++page) {
            for (int row = 1; row <= 1999; ++row) select(row);
            nextPage();
        }
    });
}

TEST_F(ClassesTest, ControlsOfThePanelsDoNotOverlapAndRenderOnBothPages) {
    for (const char* panelName : {"ClassesPanel", "WeaponsPanel"}) expectTidyPanel(panelName);

    markSlots(12);
    // The form is shown before rendering, and each page is drawn with class 12's marked slots; a
    // PNG of over 1000 bytes is taken as having drawn something.
    main().show();
    select(12);
    for (int page = 1; page <= 2; ++page) {
        const std::string path = pngPath("classes-page" + std::to_string(page));
        ASSERT_TRUE(ui::renderToPng(main(), path)) << path;
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        nextPage();
    }
}

}  // namespace
}  // namespace vesk::apptest
