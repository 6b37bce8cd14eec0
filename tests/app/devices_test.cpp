// The devices screen driven through its controls: the screen template's
// fill, number box, name, show and field edits, and the record operations.
#include <cstring>

#include "app_fixture.h"
#include "data/layouts.h"
#include "data/numtext.h"
#include "records/record_kinds.h"

namespace vesk::apptest {
namespace {

using D = DeviceTable;

class DevicesTest : public AppTest {
protected:
    void SetUp() override {
        loadSlot();
        showScreen("bDevice");
    }
    // Shortcut to the device table the screen edits. Table rows are addressed 1 to 999, while list
    // lines, itemIndex and DeviceSelection count from 0, so row n sits on line n - 1.
    Table& devices() { return st.db.device; }
};

TEST_F(DevicesTest, LoadShowsTheDevicesScreenWithItsListAndMenus) {
    EXPECT_EQ(st.CurrentScreen, DevicesScreen);
    EXPECT_EQ(find<ui::Label>("ScreenLabel").caption(), "Devices");
    EXPECT_TRUE(find<ui::Panel>("DevicesPanel").isShowing());
    EXPECT_FALSE(find<ui::Panel>("WeaponsPanel").visible());
    EXPECT_TRUE(list().focused());
    // One list line per row, 999 in all; line index 499, for example, shows row 500.
    ASSERT_EQ(list().count(), 999);
    // "%.20s" cuts the shown name at twenty characters, the width of a stored name, and %03d pads
    // the row number to three digits.
    for (int row : {1, 2, 500, 999}) EXPECT_EQ(list().line(row - 1), format("%03d- %.20s", row, devices().name(row).c_str()));
    EXPECT_EQ(list().itemIndex(), 0);
    EXPECT_EQ(box().text(), "001");
    EXPECT_TRUE(find<ui::MenuItem>("Update1").enabled());
    EXPECT_FALSE(find<ui::Button>("bPage").enabled());
    EXPECT_EQ(find<ui::Button>("bPage").caption(), "1-10");
    const auto& upgrade = find<ui::ComboBox>("d_Upgrade");
    ASSERT_EQ(upgrade.count(), 1000);
    EXPECT_EQ(upgrade.item(0), "000 - None");
    EXPECT_EQ(upgrade.item(7), list().line(6));
    // Type choices are numbered 0 to 26, so item 26 is the last one.
    EXPECT_EQ(find<ui::ComboBox>("d_Type").count(), 27);
    EXPECT_EQ(find<ui::ComboBox>("d_Type").item(26), "26 - Resource");
}

TEST_F(DevicesTest, ShowWritesEveryFieldOfTheSelectedRow) {
    // Row 12 gets edge values: a twenty-byte-or-less name, 65535 in Ceiling, a negative Range and
    // a three-digit DudRate.
    devices().setName(12, "Twelve-inch Mk IX");
    devices().set(D::Type, 12, 18);
    devices().set(D::Upgrade, 12, 13);
    devices().set(D::Ceiling, 12, 65535);
    devices().set(D::Range, 12, -20);
    devices().set(D::DudRate, 12, 150);
    select(12);
    EXPECT_EQ(box().text(), "012");
    EXPECT_EQ(find<ui::Edit>("tDeviceName").text(), "Twelve-inch Mk IX");
    EXPECT_EQ(find<ui::ComboBox>("d_Type").itemIndex(), 18);
    EXPECT_EQ(find<ui::ComboBox>("d_Upgrade").itemIndex(), 13);
    EXPECT_EQ(find<ui::Edit>("d_Ceiling").text(), "65535") << "shown unsigned";
    EXPECT_EQ(find<ui::Edit>("d_Range").text(), "-20");
    EXPECT_EQ(find<ui::Edit>("d_Dud").text(), "150") << "the two-character limit binds typing only";

    // Values without an item show none, and showing them changes nothing.
    devices().set(D::Type, 13, 40);
    // 1200 lies past the last upgrade item and -3 before the first, so neither value matches an
    // item; Type 40 on row 13 is likewise beyond item 26.
    devices().set(D::Upgrade, 13, 1200);
    devices().set(D::Upgrade, 14, -3);
    // The snapshot proves that showing a value with no item, which leaves itemIndex at -1, writes
    // nothing back to the table.
    const auto before = snapshot();
    select(13);
    EXPECT_EQ(find<ui::ComboBox>("d_Type").itemIndex(), -1);
    EXPECT_EQ(find<ui::ComboBox>("d_Upgrade").itemIndex(), -1);
    select(14);
    EXPECT_EQ(find<ui::ComboBox>("d_Upgrade").itemIndex(), -1);
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(DevicesTest, BrowsingEveryRecordChangesNoByte) {
    // Cleared first so that the final check shows browsing alone never raises the change flag.
    st.UnsavedChanges = false;
    const auto before = snapshot();
    for (int row = 1; row <= 999; ++row) select(row);
    box().userSetText("0");
    list().pressKey(ui::Key::Home);
    for (int i = 0; i < 50; ++i) list().pressKey(ui::Key::Down);
    EXPECT_EQ(st.DeviceSelection, 50);
    EXPECT_TRUE(snapshot() == before);
    EXPECT_FALSE(st.UnsavedChanges);
}

TEST_F(DevicesTest, NumberBoxSelectsClampsAndKeepsWhatIsTyped) {
    struct Case {
        const char* typed;
        const char* boxAfter;
        int selection;
    };
    const Case cases[] = {
        {"1500", "999", 998}, {"-5", "0", -1}, {"0", "0", -1}, {"", "", -1},
        {"abc", "abc", -1},   {"7", "7", 6},   {"12", "12", 11}, {"  42x", "  42x", 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        box().userSetText(c.typed);
        EXPECT_EQ(box().text(), c.boxAfter);
        EXPECT_EQ(st.DeviceSelection, c.selection);
        EXPECT_EQ(list().itemIndex(), c.selection);
        // With no selection c.selection + 1 is 0, so the name edit is expected to show
        // devices().name(0).
        EXPECT_EQ(find<ui::Edit>("tDeviceName").text(), devices().name(c.selection + 1));
    }
    // Typing digit by digit: 1 then 2 selects row 1, then row 12, and the
    // box keeps the typed text while it has the focus.
    box().userSetText("");
    box().type("1");
    EXPECT_EQ(st.DeviceSelection, 0);
    box().type("2");
    EXPECT_EQ(st.DeviceSelection, 11);
    EXPECT_EQ(box().text(), "12");
    // Enter moves to the list, which ends manual entry.
    box().pressKey(ui::Key::Enter);
    EXPECT_TRUE(list().focused());
    EXPECT_FALSE(main().ManualEntry);
    // Once manual entry has ended, a selection rewrites the box as a zero-padded three-digit
    // number.
    select(3);
    EXPECT_EQ(box().text(), "003");
}

TEST_F(DevicesTest, NameEditsStoreTwentyBytesAndAnEmptyNameClearsOnlyTheFirst) {
    select(5);
    auto& name = find<ui::Edit>("tDeviceName");
    name.userSetText("ABCDEFGHIJKLMNOPQRST");  // twenty characters: no terminating zero
    EXPECT_EQ(devices().name(5), "ABCDEFGHIJKLMNOPQRST");
    // Leaving and returning to row 5 reads the name back from the table, proving a name that fills
    // all twenty bytes is read as exactly twenty characters.
    select(4);
    select(5);
    EXPECT_EQ(list().line(4), "005- ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(find<ui::Edit>("tDeviceName").text().size(), 20u) << "never joined with the next row";
    name.userSetText("Hi");
    // Row n's name starts n * NameLength bytes into the raw table data.
    const std::uint8_t* bytes = devices().data() + 5 * NameLength;
    // A shorter name zero-fills the rest of its twenty bytes, so nothing of the earlier
    // twenty-character name remains.
    EXPECT_EQ(std::memcmp(bytes, "Hi\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 20), 0);
    EXPECT_EQ(list().line(4), "005- Hi");

    devices().setName(6, "Torpedo Type 93");
    select(6);
    // Taken before the edit, to show a name change does not rebuild the upgrade list.
    const std::string upgradeItem = find<ui::ComboBox>("d_Upgrade").item(6);
    st.UnsavedChanges = false;
    // Clearing the flag first shows that even the empty name, which stores only one zero byte,
    // counts as a change.
    name.userSetText("");
    const std::uint8_t* six = devices().data() + 6 * NameLength;
    EXPECT_EQ(six[0], 0);
    EXPECT_EQ(std::memcmp(six + 1, "orpedo Type 93", 14), 0) << "the other 19 bytes stay";
    // The list stops at the first zero byte, so the leftover "orpedo Type 93" is hidden though
    // still in the table.
    EXPECT_EQ(list().line(5), "006- ");
    EXPECT_TRUE(st.UnsavedChanges);
    // The upgrade list keeps the old name until the next rebuild.
    EXPECT_EQ(find<ui::ComboBox>("d_Upgrade").item(6), upgradeItem);
}

TEST_F(DevicesTest, FieldEditsStoreTheirLowSixteenBits) {
    select(20);
    struct Case {
        const char* control;
        const Column* column;
        const char* typed;
        std::int64_t stored;
    };
    // Only the low 16 bits are stored: 70000 - 65536 = 4464; "-1" is 0xFFFF, read back unsigned in
    // Ceiling as 65535; 32768 is read back signed in Armor as -32768; "7x" stores its leading 7,
    // "" stores 0 and "+12" stores 12.
    const Case cases[] = {
        {"d_Range", &D::Range, "70000", 4464},   {"d_Ceiling", &D::Ceiling, "-1", 65535},
        {"d_Dud", &D::DudRate, "7x", 7},         {"d_Pool", &D::Pool, "", 0},
        {"d_Armor", &D::Armor, "32768", -32768}, {"d_LoadCost", &D::LoadCost, "+12", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        find<ui::Edit>(c.control).userSetText(c.typed);
        EXPECT_EQ(devices().get(*c.column, 20), c.stored);
    }
    EXPECT_EQ(find<ui::Edit>("d_Dud").text(), "7x") << "the edit keeps what was typed";
    // Leaving and returning to row 20 redraws every edit from the table, so Ceiling shows the
    // stored 65535 rather than the typed "-1".
    select(21);
    select(20);
    EXPECT_EQ(find<ui::Edit>("d_Ceiling").text(), "65535");
    // The two-character limit: a third character is not typed.
    find<ui::Edit>("d_Dud").userSetText("123");
    EXPECT_EQ(devices().get(D::DudRate, 20), 12);
}

TEST_F(DevicesTest, DropDownChoicesAreStoredAndMarkAChange) {
    select(30);
    st.UnsavedChanges = false;
    // Type items are numbered from 0, so the picked index is exactly the value stored.
    find<ui::ComboBox>("d_Type").pick(26);
    EXPECT_EQ(devices().get(D::Type, 30), 26);
    find<ui::ComboBox>("d_Type").pick(4);
    EXPECT_EQ(devices().get(D::Type, 30), 4);
    // Upgrade item n is device n, so picking item 31 stores 31.
    find<ui::ComboBox>("d_Upgrade").pick(31);
    EXPECT_EQ(devices().get(D::Upgrade, 30), 31);
    EXPECT_TRUE(st.UnsavedChanges) << "a keyboard choice on a closed list changes data too";
}

// ---- record operations ----------------------------------------------------------

TEST_F(DevicesTest, InsertRenumbersEveryDeviceReferenceAndShowsTheBlankRow) {
    // Row 999 is emptied, name and every carried column, so the insert has no named device to push
    // off the end; the next test covers a named last row.
    devices().setName(999, "");
    for (const Column* c : deviceRecords().carried) std::memset(devices().at(*c, 999), 0, c->bytesPerRow());
    // Record 1 of each of four tables gets device references 9, 10, 11, 255 and 0 in slots 0 to 4.
    // Inserting at 10 shifts references of 10 and up by one: 9 stays, 10 becomes 11, 11 becomes
    // 12, 255 would become 256 and is expected as 0, and 0 stays 0.
    const int slots[] = {9, 10, 11, 255, 0};
    for (int j = 0; j < 5; ++j) {
        st.db.shipClass.set(ShipClassTable::WeaponDevice, 1, slots[j], j);
        st.db.ship.set(ShipTable::WeaponDevice, 1, slots[j], j);
        st.db.aircraft.set(AircraftTable::WeaponDevice, 1, slots[j], j);
        st.db.airGroup.set(AirGroupTable::WeaponDevice, 1, slots[j], j);
    }
    // Location slot 0 holds 1005, beyond the last row, and is expected untouched; slot 1 holds 10
    // and is expected to become 11.
    st.db.location.set(LocationTable::WeaponDevice, 1, 1005, 0);
    st.db.location.set(LocationTable::WeaponDevice, 1, 10, 1);
    // Device 20's upgrade points at 10; after the insert that row is device 21 and its upgrade
    // must read 11.
    devices().set(D::Upgrade, 20, 10);
    const std::string tenth = devices().name(10);
    select(10);
    st.UnsavedChanges = false;
    find<ui::Button>("bInsert").click();

    const int expected[] = {9, 11, 12, 0, 0};
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(st.db.shipClass.get(ShipClassTable::WeaponDevice, 1, j), expected[j]);
        EXPECT_EQ(st.db.ship.get(ShipTable::WeaponDevice, 1, j), expected[j]);
        EXPECT_EQ(st.db.aircraft.get(AircraftTable::WeaponDevice, 1, j), expected[j]);
        EXPECT_EQ(st.db.airGroup.get(AirGroupTable::WeaponDevice, 1, j), expected[j]);
    }
    EXPECT_EQ(st.db.location.get(LocationTable::WeaponDevice, 1, 0), 1005);
    EXPECT_EQ(st.db.location.get(LocationTable::WeaponDevice, 1, 1), 11);
    EXPECT_EQ(devices().get(D::Upgrade, 21), 11);
    EXPECT_EQ(devices().name(11), tenth);
    EXPECT_EQ(devices().name(10), "");
    EXPECT_TRUE(st.UnsavedChanges);
    // The refresh: the blank row shown, the list and upgrade list rebuilt.
    EXPECT_EQ(list().itemIndex(), 9);
    EXPECT_EQ(list().line(9), "010- ");
    EXPECT_EQ(box().text(), "010");
    EXPECT_EQ(find<ui::Edit>("tDeviceName").text(), "");
    // The blank row's upgrade of 0 shows as the "000 - None" item.
    EXPECT_EQ(find<ui::ComboBox>("d_Upgrade").itemIndex(), 0);
    EXPECT_EQ(find<ui::ComboBox>("d_Upgrade").item(11), list().line(10));
    EXPECT_TRUE(list().focused());
}

TEST_F(DevicesTest, InsertThatWouldLoseTheLastDeviceIsRefusedWithAMessage) {
    // A named last row would be pushed out by an insert, so the insert is refused and the snapshot
    // must match.
    devices().setName(999, "Last");
    select(10);
    const auto before = snapshot();
    find<ui::Button>("bInsert").click();
    EXPECT_TRUE(snapshot() == before);
    ASSERT_FALSE(messages().shown().empty());
    EXPECT_EQ(messages().last().caption, "Insert Error [99]");
    EXPECT_EQ(messages().last().style, 0x10);
    // The message names the row that would be lost, in its list-line form.
    EXPECT_NE(messages().last().text.find("999- Last"), std::string::npos);
}

TEST_F(DevicesTest, RemoveCopyPasteAndMoveThroughTheButtons) {
    select(10);
    const std::string eleven = devices().name(11);
    // Ship record 3 refers to the device about to be removed (10) and to the one after it (11).
    st.db.ship.set(ShipTable::WeaponDevice, 3, 10, 0);
    st.db.ship.set(ShipTable::WeaponDevice, 3, 11, 1);
    find<ui::Button>("bRemove").click();
    // The reference to the removed device is cleared to 0, and the higher one shifts down to 10.
    EXPECT_EQ(st.db.ship.get(ShipTable::WeaponDevice, 3, 0), 0);
    EXPECT_EQ(st.db.ship.get(ShipTable::WeaponDevice, 3, 1), 10);
    EXPECT_EQ(devices().name(10), eleven);
    EXPECT_EQ(list().itemIndex(), 9);

    // Copy 10, paste into 7 and 8: both get it, references stay.
    auto& paste = find<ui::Button>("bPaste");
    auto& move = find<ui::Button>("bMove");
    // Paste and move stay disabled until something has been copied.
    EXPECT_FALSE(paste.enabled());
    find<ui::Button>("bCopy").click();
    EXPECT_TRUE(paste.enabled());
    EXPECT_TRUE(move.enabled());
    select(7);
    paste.click();
    select(8);
    paste.click();
    EXPECT_EQ(devices().name(7), eleven);
    EXPECT_EQ(devices().name(8), eleven);
    // Pasting copies rows only; the ship's reference to 10 is left as it was.
    EXPECT_EQ(st.db.ship.get(ShipTable::WeaponDevice, 3, 1), 10);
    EXPECT_TRUE(paste.enabled());

    // Move 10 to 300: one-byte slots cannot name 300 and are emptied.
    select(300);
    move.click();
    // Move copies the row to the target and empties the source row.
    EXPECT_EQ(devices().name(300), eleven);
    EXPECT_EQ(devices().name(10), "");
    EXPECT_EQ(st.db.ship.get(ShipTable::WeaponDevice, 3, 1), 0);
    // A move uses up the copy, so paste and move are disabled again.
    EXPECT_FALSE(paste.enabled());
    EXPECT_FALSE(move.enabled());
    EXPECT_EQ(list().line(299), "300- " + eleven);
}

TEST_F(DevicesTest, CopyStateFollowsTheScreenAndSurvivesSwitching) {
    select(4);
    find<ui::Button>("bCopy").click();
    // The switch is exercised only if a visible bClasses button is found; otherwise the checks
    // below run on the devices screen alone.
    if (auto* other = main().tryFind<ui::Button>("bClasses"); other && other->visible()) {
        other->click();
        // On another screen paste is disabled; returning to the devices screen enables it again.
        EXPECT_FALSE(find<ui::Button>("bPaste").enabled());
        showScreen("bDevice");
    }
    EXPECT_TRUE(find<ui::Button>("bPaste").enabled());
    EXPECT_EQ(list().itemIndex(), 3) << "the selection survives switching screens";
}

TEST_F(DevicesTest, WithNoLineSelectedInsertRemoveAndMoveChangeNothing) {
    select(9);
    find<ui::Button>("bCopy").click();
    // "0" leaves no line selected while a copy exists, so each button has no target row.
    box().userSetText("0");
    const auto before = snapshot();
    for (const char* b : {"bInsert", "bRemove", "bMove"}) find<ui::Button>(b).click();
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(DevicesTest, MoveAfterTheCopiedDeviceWasRemovedActsAsPaste) {
    select(10);
    const std::string copied = devices().name(10);
    find<ui::Button>("bCopy").click();
    // After removing the copied row, row 10 holds the former row 11.
    find<ui::Button>("bRemove").click();
    // Set after the remove, so this reference names the current row 10, not the copied device.
    st.db.ship.set(ShipTable::WeaponDevice, 2, 10, 0);
    const std::string nowTen = devices().name(10);
    select(40);
    // With the copied device gone from its place, the move is expected only to write it into row
    // 40, leaving row 10 and its references as they are.
    find<ui::Button>("bMove").click();
    EXPECT_EQ(devices().name(40), copied);
    EXPECT_EQ(devices().name(10), nowTen);
    EXPECT_EQ(st.db.ship.get(ShipTable::WeaponDevice, 2, 0), 10);
    EXPECT_FALSE(find<ui::Button>("bPaste").enabled());
}

}  // namespace
}  // namespace vesk::apptest
