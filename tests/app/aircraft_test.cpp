// The aircraft screen driven through its controls: fill and show, the
// fields and lists, the ten weapon slots, the record operations with the
// three columns that name aircraft, and the weapon update of the groups.
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "app_fixture.h"
#include "data/layouts.h"
#include "data/numtext.h"
#include "records/record_kinds.h"
#include "ui/qt/qt_renderer.h"

namespace vesk::apptest {
namespace {

using A = AircraftTable;
using G = AirGroupTable;
using L = LocationTable;

// Fixture for every aircraft test. It loads a slot and opens the aircraft screen before each test,
// so a test can select rows and read controls right away.
class AircraftTest : public AppTest {
protected:
    void SetUp() override {
        // The slot is loaded before the screen is shown. The fill reads the tables for the list
        // lines and the upgrade items, which the first test checks against the loaded names.
        loadSlot();
        showScreen("bAircraft");
    }
    // The accessors return references into st.db. A set made through them changes the same data
    // that the screen shows and that snapshot() compares.
    Table& aircraft() { return st.db.aircraft; }
    Table& groups() { return st.db.airGroup; }
    Table& locations() { return st.db.location; }
    // Gives aircraft `row` distinct values in every slot, so that a slot read
    // from the wrong element shows.
    void markSlots(int row) {
        // Slot j gets device 100+j, count 1+j and facing 12-j. Slot 0 holds 100/1/12 and slot 9
        // holds 109/10/3, so every count is above 0 and every facing is shown.
        for (int j = 0; j < 10; ++j) {
            aircraft().set(A::WeaponDevice, row, 100 + j, j);
            aircraft().set(A::WeaponCount, row, 1 + j, j);
            aircraft().set(A::WeaponFacing, row, 12 - j, j);
        }
    }
};

// Checks what the fill builds: the list, the two combo lists, the update button and the shared
// slot item lists.
TEST_F(AircraftTest, FillListsTheAircraftAndPreparesTheTenSlotPanel) {
    EXPECT_EQ(st.CurrentScreen, AircraftScreen);
    EXPECT_EQ(find<ui::Label>("ScreenLabel").caption(), "Aircraft");
    EXPECT_TRUE(find<ui::Panel>("AircraftPanel").isShowing());
    EXPECT_TRUE(find<ui::Panel>("WeaponsPanel").isShowing());
    // The list has one line per row from 1 to 249, so line i shows row i+1 and row 0 has no line.
    // The %.20s format cuts a name to 20 characters.
    ASSERT_EQ(list().count(), 249);
    for (int row : {1, 2, 139, 249})
        EXPECT_EQ(list().line(row - 1), format("%03d- %.20s", row, aircraft().name(row).c_str()));
    // After the fill the first line is selected, so the number box shows row 1 as "001" and the
    // name box holds row 1's name.
    EXPECT_EQ(list().itemIndex(), 0);
    EXPECT_EQ(box().text(), "001");
    EXPECT_EQ(edit("tAircraftName").text(), aircraft().name(1));

    const auto& type = combo("a_Type");
    // The type column stores the item index, so stored type 0 shows item 0. The exact item texts
    // are pinned here, spacing included.
    ASSERT_EQ(type.count(), 13);
    EXPECT_EQ(type.item(0), "01 - fighter");
    EXPECT_EQ(type.item(7), "08 - electronic warfare");
    EXPECT_EQ(type.item(12), "13- torpedo bomber");
    const auto& upgrade = combo("a_Upgrade");
    // Item 0 reads "None" in place of row 0's name, and items 1 to 249 are the rows. An upgrade
    // value is therefore the row it names, and a blank name yields "249- ".
    ASSERT_EQ(upgrade.count(), 250);
    EXPECT_EQ(upgrade.item(0), "000 - None");
    EXPECT_EQ(upgrade.item(17), format("017- %.20s", aircraft().name(17).c_str()));
    EXPECT_EQ(upgrade.item(249), "249- ");
    EXPECT_EQ(find<ui::Button>("bAirUpdate").caption(), "Update Weapons for All Groups");

    // The device list holds 1000 items from 000 to 999, numbered by device row. The facing list
    // holds 13 items from 00 to 12.
    const auto& devices = slotList("w_DC", 1).items();
    ASSERT_EQ(devices->count(), 1000);
    EXPECT_EQ(devices->at(0), "000- None");
    EXPECT_EQ(devices->at(999), format("999- %.20s", st.db.device.name(999).c_str()));
    const auto& facings = slotList("w_Facing", 1).items();
    ASSERT_EQ(facings->count(), 13);
    EXPECT_EQ(facings->at(0), "00- F");
    EXPECT_EQ(facings->at(11), "11- INT");
    EXPECT_EQ(facings->at(12), "12- XT");
}

// st.WeaponsPage is shared with the classes screen. The aircraft screen must show slots 1 to 10
// whatever page that screen left, and must leave the value as it found it.
TEST_F(AircraftTest, TheTenSlotPanelIgnoresThePageAnotherScreenTurnedTo) {
    // The classes screen turns to page 2 and writes its own texts into the
    // boxes that aircraft do not use.
    markSlots(5);
    // The classes screen is opened on row 12 and paged forward, so the shared page value is 2 when
    // the aircraft screen comes back.
    showScreen("bClasses");
    select(12);
    find<ui::Button>("bPage").click();
    ASSERT_EQ(st.WeaponsPage, 2);
    showScreen("bAircraft");
    // Row 5 carries the markSlots values, so each box reveals which element it read.
    select(5);

    // The page button is disabled and always says "1-10" here, because aircraft have exactly ten
    // slots.
    const auto& page = find<ui::Button>("bPage");
    EXPECT_FALSE(page.enabled());
    EXPECT_EQ(page.caption(), "1-10");
    // For each slot k: the label, the read-only boxes that have no aircraft column, and the two
    // enabled boxes, device number and count.
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(find<ui::Label>("w_L" + std::to_string(k)).caption(), "Wpn " + std::to_string(k));
        EXPECT_EQ(slotEdit("w_D", k).text(), "00");
        EXPECT_FALSE(slotEdit("w_D", k).enabled());
        for (const char* family : {"w_Ammo", "w_Armor", "w_Turrets"}) {
            EXPECT_EQ(slotEdit(family, k).text(), "NA") << family;
            EXPECT_FALSE(slotEdit(family, k).enabled()) << family;
        }
        for (const char* family : {"w_DN", "w_NW"}) EXPECT_TRUE(slotEdit(family, k).enabled()) << family;
        // With markSlots, element k-1 holds 100+(k-1) = 99+k, so slot 1 shows "100" and slot 10
        // shows "109". Reading page 2 would give element 10+k-1 instead.
        EXPECT_EQ(slotEdit("w_DN", k).text(), format("%03d", 99 + k)) << "slot k, not slot 10 + k";
        // Element k-1 holds facing 12-(k-1) = 13-k, for example 12 for slot 1 and 3 for slot 10.
        // Its count k is above 0, so the facing is selected.
        EXPECT_EQ(slotList("w_Facing", k).itemIndex(), 13 - k);
    }

    // Typing into the first count box writes element 0 alone, while the shared page value stays at
    // 2.
    edit("w_NW1").userSetText("9");
    EXPECT_EQ(aircraft().get(A::WeaponCount, 5, 0), 9);
    EXPECT_EQ(aircraft().get(A::WeaponCount, 5, 1), 2) << "only slot 1";
    EXPECT_EQ(st.WeaponsPage, 2) << "kept for the screens that page";
    select(6);
    EXPECT_EQ(page.caption(), "1-10") << "every show writes the captions";
    // Back on the classes screen, the kept page 2 shows its own caption again.
    showScreen("bClasses");
    EXPECT_EQ(find<ui::Button>("bPage").caption(), "11-20");
}

// Column extremes: signed values down to -32768, unsigned ones up to 65535 and 255, and slot and
// list values with no matching item.
TEST_F(AircraftTest, ShowWritesEveryFieldInItsWidthAndSignAndStoresNothing) {
    aircraft().setName(20, "Zero");
    aircraft().set(A::Type, 20, 0);
    aircraft().set(A::Upgrade, 20, 17);
    aircraft().set(A::MaxSpeed, 20, -5);
    aircraft().set(A::CruiseSpeed, 20, 32767);
    aircraft().set(A::ClimbRate, 20, -32768);
    aircraft().set(A::MaxAltitude, 20, 65535);
    aircraft().set(A::Maneuver, 20, 255);
    aircraft().set(A::Durability, 20, 7);
    aircraft().set(A::Endurance, 20, -1);
    aircraft().set(A::Armor, 20, 200);
    aircraft().set(A::MaxLoad, 20, 4000);
    // A stored value may exceed what typing allows. Show prints the stored number as it is, so the
    // box reads "123".
    aircraft().set(A::FirstMonth, 20, 123);  // longer than the two characters a user may type
    aircraft().set(A::FirstYear, 20, 42);
    aircraft().set(A::BuildRate, 20, 9);
    aircraft().set(A::BitMap, 20, 40000);
    aircraft().set(A::Pool, 20, 65000);
    for (int j = 0; j < 10; ++j) aircraft().set(A::WeaponCount, 20, 1, j);
    aircraft().set(A::WeaponDevice, 20, 12, 0);
    aircraft().set(A::WeaponCount, 20, 7, 0);
    aircraft().set(A::WeaponFacing, 20, 3, 0);
    aircraft().set(A::WeaponDevice, 20, 255, 1);
    aircraft().set(A::WeaponCount, 20, 0, 1);  // an empty slot shows no facing, but its device
    aircraft().set(A::WeaponFacing, 20, 5, 1);
    aircraft().set(A::WeaponFacing, 20, 13, 2);  // a facing without an item
    // Both values lie one past the last item: types run 0 to 12 and upgrades 0 to 249. Each combo
    // must then show no selection rather than a wrong item.
    aircraft().set(A::Type, 21, 13);               // a type and an upgrade without an item
    aircraft().set(A::Upgrade, 21, 250);
    aircraft().setName(0, "Row zero");
    // The snapshot is taken and the unsaved flag cleared before any select, so the end of the test
    // can prove that showing writes neither data nor the flag.
    const auto before = snapshot();
    st.UnsavedChanges = false;
    select(20);

    EXPECT_EQ(box().text(), "020");
    EXPECT_EQ(edit("tAircraftName").text(), "Zero");
    // Stored type 0 selects item 0, "01 - fighter", because the type column stores the item index.
    EXPECT_EQ(combo("a_Type").text(), "01 - fighter");
    EXPECT_EQ(combo("a_Upgrade").itemIndex(), 17);
    const std::pair<const char*, const char*> shown[] = {
        {"a_MaxSpeed", "-5"},     {"a_CruiseSpeed", "32767"}, {"a_ClimbRate", "-32768"}, {"a_MaxAltitude", "65535"},
        {"a_Manuever", "255"},    {"a_Durability", "7"},      {"a_Endurance", "-1"},     {"a_Armor", "200"},
        {"a_MaxLoad", "4000"},    {"a_Month", "123"},         {"a_Year", "42"},          {"a_Build", "9"},
        {"a_Bitmap", "40000"},    {"a_Pool", "65000"},
    };
    for (auto [control, text] : shown) EXPECT_EQ(edit(control).text(), text) << control;
    // Device numbers are padded to three digits ("012") and counts to two ("07"). The device combo
    // selects the stored number.
    EXPECT_EQ(edit("w_DN1").text(), "012");
    EXPECT_EQ(combo("w_DC1").itemIndex(), 12);
    EXPECT_EQ(edit("w_NW1").text(), "07");
    EXPECT_EQ(combo("w_Facing1").text(), "03- TT");
    // Slot 2 has count 0, so its facing combo is left unselected even though its facing is 5. Its
    // device 255 is still shown.
    EXPECT_EQ(combo("w_Facing2").itemIndex(), -1);
    EXPECT_EQ(edit("w_DN2").text(), "255");
    EXPECT_EQ(combo("w_DC2").itemIndex(), 255);
    EXPECT_EQ(combo("w_Facing3").itemIndex(), -1);

    select(21);
    EXPECT_EQ(combo("a_Type").itemIndex(), -1);
    EXPECT_EQ(combo("a_Upgrade").itemIndex(), -1);
    // Typing 0 into the number box leaves no line selected, and the screen then shows row 0's
    // record.
    box().userSetText("0");
    EXPECT_EQ(edit("tAircraftName").text(), "Row zero") << "no line selected shows row 0";
    EXPECT_TRUE(snapshot() == before) << "showing stores nothing";
    EXPECT_FALSE(st.UnsavedChanges);
}

// Typed text is parsed, cut to the column's width and stored at once. The box then shows the
// stored value.
TEST_F(AircraftTest, TypedFieldsStoreTheirColumnWidth) {
    // The flag is cleared first, so the check after the typed fields proves that typing marks the
    // data as changed.
    st.UnsavedChanges = false;
    // Beyond the contract's widths: text that is no plain number, and a
    // number that turns negative in its signed column.
    const FieldCase cases[] = {
        {"a_MaxSpeed", &A::MaxSpeed, "40000", -25536, "-25536"},
        {"a_CruiseSpeed", &A::CruiseSpeed, "abc", 0, "0"},
        {"a_Endurance", &A::Endurance, "", 0, "0"},
        {"a_MaxLoad", &A::MaxLoad, "12ab", 12, "12"},
        {"a_Durability", &A::Durability, "300", 44, "44"},
        {"a_Month", &A::FirstMonth, "123", 12, "12"},  // two characters at most
    };
    // Traced on row 12: 40000 in the signed two-byte speed wraps to 40000-65536 = -25536. 300 in
    // the one-byte durability keeps 300-256 = 44. "12ab" parses its leading 12, "abc" and "" give
    // 0, and the month box takes only "12" of "123".
    expectTypedFields(aircraft(), 12, cases);
    EXPECT_TRUE(st.UnsavedChanges);

    // The lists store their item index; an aircraft may be its own upgrade.
    combo("a_Type").pick(12);
    // Picking item 12 stores 12, because type and upgrade both store the item index. Upgrade 12 on
    // row 12 names the aircraft itself and is accepted.
    EXPECT_EQ(aircraft().get(A::Type, 12), 12);
    combo("a_Upgrade").pick(12);
    EXPECT_EQ(aircraft().get(A::Upgrade, 12), 12);
    combo("a_Upgrade").pick(249);
    EXPECT_EQ(aircraft().get(A::Upgrade, 12), 249);
    // Picking item 0 stores upgrade 0, and the combo then reads "000 - None".
    combo("a_Upgrade").pick(0);
    EXPECT_EQ(aircraft().get(A::Upgrade, 12), 0);
    EXPECT_EQ(combo("a_Upgrade").text(), "000 - None");
}

// Box k and combo k map to slot element k-1, and each write touches that element only.
TEST_F(AircraftTest, SlotEditsAndChoicesStoreIntoSlotsOneToTen) {
    markSlots(12);
    // Element 2 gets count 0, so slot 3's facing starts unselected.
    aircraft().set(A::WeaponCount, 12, 0, 2);
    select(12);
    ASSERT_EQ(combo("w_Facing3").itemIndex(), -1);

    // A typed device stores into element 1 and selects the matching device item. The box keeps the
    // text as typed instead of padding it to "042".
    edit("w_DN2").userSetText("42");
    EXPECT_EQ(aircraft().get(A::WeaponDevice, 12, 1), 42);
    EXPECT_EQ(combo("w_DC2").itemIndex(), 42);
    EXPECT_EQ(edit("w_DN2").text(), "42") << "the box keeps what was typed";

    // A picked device stores its index and writes the padded number "017" into the box.
    combo("w_DC4").pick(17);
    EXPECT_EQ(aircraft().get(A::WeaponDevice, 12, 3), 17);
    EXPECT_EQ(edit("w_DN4").text(), "017");

    // A one-byte slot keeps the low byte of a device above 255.
    combo("w_DC1").pick(300);
    // The one-byte slot keeps 300 mod 256 = 44. The box shows the picked "300" while the combo
    // re-selects item 44.
    EXPECT_EQ(aircraft().get(A::WeaponDevice, 12, 0), 44);
    EXPECT_EQ(edit("w_DN1").text(), "300");
    EXPECT_EQ(combo("w_DC1").itemIndex(), 44);
    EXPECT_EQ(aircraft().get(A::WeaponDevice, 12, 1), 42) << "slot 2 is left alone";
    // Typing 300 gives the same wrap, 44, and element 4 alone changes.
    edit("w_DN5").userSetText("300");
    EXPECT_EQ(aircraft().get(A::WeaponDevice, 12, 4), 44);
    EXPECT_EQ(combo("w_DC5").itemIndex(), 44);

    // A typed count leaves the facing list as it was until the next show.
    edit("w_NW3").userSetText("2");
    // The count is stored, but the facing combo keeps no selection until the next show.
    EXPECT_EQ(aircraft().get(A::WeaponCount, 12, 2), 2);
    EXPECT_EQ(combo("w_Facing3").itemIndex(), -1);
    // A typed count of 300 wraps the same way, to 44.
    edit("w_NW6").userSetText("300");
    EXPECT_EQ(aircraft().get(A::WeaponCount, 12, 5), 44);
    combo("w_Facing1").pick(3);
    EXPECT_EQ(aircraft().get(A::WeaponFacing, 12, 0), 3);
    // Reshowing row 12: element 2 now has count 2, so its markSlots facing 12-2 = 10 is selected.
    select(12);
    EXPECT_EQ(combo("w_Facing3").itemIndex(), 10) << "shown once the count is above 0";

    // The boxes without a column cannot be typed in and store nothing.
    const auto before = snapshot();
    // These four boxes have no aircraft column. Typed text is undone to "00" or "NA", and no table
    // byte changes.
    for (const char* box : {"w_D1", "w_Ammo1", "w_Armor1", "w_Turrets1"}) {
        edit(box).userSetText("9");
        EXPECT_EQ(edit(box).text(), box == std::string("w_D1") ? "00" : "NA");
    }
    EXPECT_TRUE(snapshot() == before);
}

// Names are written in place, and the number box selects by row, clamping to the last row.
TEST_F(AircraftTest, NameAndNumberBoxFollowTheTemplate) {
    select(6);
    const std::string upgradeItem = combo("a_Upgrade").item(6);
    auto& name = edit("tAircraftName");
    // A 20-character name is stored whole, and the list line is rewritten at once.
    name.userSetText("ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(aircraft().name(6), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(list().line(5), "006- ABCDEFGHIJKLMNOPQRST");
    const std::string old = aircraft().name(7);
    select(7);
    name.userSetText("");
    // Names sit at row*NameLength in the table's bytes. Clearing a name writes only its first byte
    // as 0 and leaves the rest of the old bytes.
    const std::uint8_t* seven = aircraft().data() + 7 * NameLength;
    EXPECT_EQ(seven[0], 0);
    EXPECT_EQ(std::memcmp(seven + 1, old.data() + 1, old.size() - 1), 0) << "the other bytes stay";
    EXPECT_EQ(list().line(6), "007- ");
    // The upgrade combo is not rebuilt on a rename, so item 6 still shows the old name.
    EXPECT_EQ(combo("a_Upgrade").item(6), upgradeItem) << "the upgrade list keeps old names until rebuilt";

    struct Case {
        const char* typed;
        const char* boxAfter;
        int selection;
    };
    const Case cases[] = {{"300", "249", 248}, {"0", "0", -1}, {"-3", "0", -1}, {"12", "12", 11}, {"249", "249", 248}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        box().userSetText(c.typed);
        EXPECT_EQ(box().text(), c.boxAfter);
        EXPECT_EQ(st.AircraftSelection, c.selection);
        EXPECT_EQ(list().itemIndex(), c.selection);
        // Every case also shows the selected row's name, or row 0's when no line is selected.
        EXPECT_EQ(name.text(), aircraft().name(c.selection + 1));
    }
}

// Air groups and location slots naming aircraft 10, 11, 12 and 249, and
// values that name no aircraft.
class AircraftRecordOpsTest : public AircraftTest {
protected:
    // Fills the three reference columns with values that no test renumbers, then has rows 1 to 7
    // name 10, 11, 12, 249, 0, 250 and 9 in all three columns. These cover the values above, at
    // and below a changed row, the last row, none, and out of range.
    void SetUp() override {
        AircraftTest::SetUp();
        // All groups name aircraft 100 and all location slots hold device 5. These fill values
        // stay out of every row that expectRefs checks.
        for (int g = 0; g < G::Rows; ++g) groups().set(G::AircraftType, g, 100);
        for (int l = 0; l < L::Rows; ++l)
            for (int j = 0; j < 20; ++j) locations().set(L::WeaponDevice, l, 5, j);
        // The last aircraft stays blank, so that an Insert may drop it.
        for (int a = 1; a < A::Rows - 1; ++a) aircraft().set(A::Upgrade, a, 100);
        const std::pair<int, int> named[] = {{1, 10}, {2, 11}, {3, 12}, {4, 249}, {5, 0}, {6, 250}, {7, 9}};
        for (auto [at, value] : named) {
            groups().set(G::AircraftType, at, value);
            aircraft().set(A::Upgrade, at, value);
            // Element 3 of each location row holds an aircraft as AircraftSlotBase plus its row,
            // with a count of 6 that must survive every change.
            locations().set(L::WeaponDevice, at, AircraftSlotBase + value, 3);
            locations().set(L::WeaponCount, at, 6, 3);
        }
        locations().set(L::WeaponDevice, 8, 10, 0);  // device 10, not an aircraft
        // Row 8's two slots hold values that no operation may renumber or clear, and expectRefs
        // checks them after each one.
        locations().set(L::WeaponDevice, 8, 1300, 1);
        aircraft().set(A::Upgrade, 0, 10);  // row 0's own upgrade is never renumbered
        // The flag is cleared so each test can tell which operations mark the data as changed.
        st.UnsavedChanges = false;
    }
    struct Refs {
        std::int64_t group, upgrade, slot;
    };
    // Returns, for one row, the group's aircraft type, the aircraft's upgrade and element 3 of the
    // location slots minus AircraftSlotBase, so all three read as aircraft numbers.
    Refs refs(int at) {
        return {groups().get(G::AircraftType, at), aircraft().get(A::Upgrade, at),
                locations().get(L::WeaponDevice, at, 3) - AircraftSlotBase};
    }
    // The aircraft that the references at each row name afterwards; 0 for
    // none. Row 5's slot holds 1000, which names no aircraft and stays; a
    // slot whose aircraft went holds 0.
    void expectRefs(std::initializer_list<std::pair<int, int>> expected) {
        // Each row's three references must name the same aircraft, and the count in the slot must
        // still be 6.
        for (auto [at, value] : expected) {
            SCOPED_TRACE(::testing::Message() << "references at " << at);
            const Refs r = refs(at);
            EXPECT_EQ(r.group, value);
            EXPECT_EQ(r.upgrade, value);
            // For value 0 the whole device must be 0, emptied; row 5 instead keeps
            // AircraftSlotBase+0, which it held from the start. Any other value must equal
            // AircraftSlotBase+value.
            EXPECT_EQ(r.slot + AircraftSlotBase, value == 0 && at != 5 ? 0 : AircraftSlotBase + value);
            EXPECT_EQ(locations().get(L::WeaponCount, at, 3), 6) << "the slot's count stays";
        }
        // After every operation, row 8's two slots and row 0's upgrade are checked as well.
        EXPECT_EQ(locations().get(L::WeaponDevice, 8, 0), 10);
        EXPECT_EQ(locations().get(L::WeaponDevice, 8, 1), 1300);
        EXPECT_EQ(aircraft().get(A::Upgrade, 0), 10);
    }
};

// Inserting at row 10 shifts references at or above 10 up by one: 10→11, 11→12, 12→13. 249 would
// become 250 and is emptied to 0, because the blank last row is dropped. 0, 250 and 9 are
// unchanged.
TEST_F(AircraftRecordOpsTest, InsertRenumbersTheThreeReferenceColumnsAndRefreshes) {
    const std::string ten = aircraft().name(10);
    aircraft().set(A::ZeroStamp, 10, 77);
    aircraft().set(A::Hidden19250, 10, 4321);
    select(10);
    click("bInsert");
    expectRefs({{1, 11}, {2, 12}, {3, 13}, {4, 0}, {5, 0}, {6, 250}, {7, 9}});
    EXPECT_EQ(aircraft().name(11), ten);
    // The hidden column moves with the record to row 11, while the stamp column stays on row 10.
    EXPECT_EQ(aircraft().get(A::Hidden19250, 11), 4321) << "carried with the record";
    EXPECT_EQ(aircraft().get(A::ZeroStamp, 10), 77) << "stays with its row number";
    EXPECT_TRUE(st.UnsavedChanges);

    // The refresh: the same line, now the blank aircraft, a rebuilt upgrade
    // list on "000 - None", and the focus on the list.
    EXPECT_EQ(list().itemIndex(), 9);
    EXPECT_EQ(list().line(9), "010- ");
    EXPECT_EQ(box().text(), "010");
    EXPECT_EQ(edit("tAircraftName").text(), "");
    // The new blank row has upgrade 0, so item 0 is selected. The rebuilt upgrade list shows the
    // blank row at 10 and the old row 10 at 11.
    EXPECT_EQ(combo("a_Upgrade").itemIndex(), 0);
    EXPECT_EQ(combo("a_Upgrade").item(10), "010- ");
    EXPECT_EQ(combo("a_Upgrade").item(11), format("011- %.20s", ten.c_str()));
    EXPECT_TRUE(list().focused());
}

// Removing row 10 empties references to 10 and shifts those above down by one: 11→10, 12→11,
// 249→248. Row 249 becomes blank.
TEST_F(AircraftRecordOpsTest, RemoveRenumbersTheReferencesAndEmptiesThoseToTheRemovedAircraft) {
    const std::string eleven = aircraft().name(11);
    aircraft().set(A::Upgrade, 11, 57);
    select(10);
    click("bRemove");
    expectRefs({{1, 0}, {2, 10}, {3, 11}, {4, 248}, {5, 0}, {6, 250}, {7, 9}});
    EXPECT_EQ(aircraft().name(10), eleven);
    EXPECT_EQ(aircraft().name(249), "");
    EXPECT_EQ(list().itemIndex(), 9);
    // The old row 11 had upgrade 57. As row 10 it is shown with upgrade 57-1 = 56.
    EXPECT_EQ(combo("a_Upgrade").itemIndex(), 56) << "the aircraft that followed, its upgrade renumbered";
    EXPECT_EQ(combo("a_Upgrade").item(10), format("010- %.20s", eleven.c_str()));
    EXPECT_TRUE(st.UnsavedChanges);

    // The last row: nothing moves, it is cleared and its references go.
    aircraft().setName(249, "Last");
    groups().set(G::AircraftType, 4, 249);
    aircraft().set(A::Upgrade, 4, 249);
    locations().set(L::WeaponDevice, 4, AircraftSlotBase + 249, 3);
    const std::string before = aircraft().name(248);
    select(249);
    click("bRemove");
    EXPECT_EQ(aircraft().name(249), "");
    EXPECT_EQ(aircraft().name(248), before);
    // Row 2, which names 10 since the first removal, must stay unchanged, because nothing sits
    // above the last row.
    expectRefs({{4, 0}, {2, 10}});
}

// Row 249 has a name, so an insert would push it off the table. The insert is refused with a
// message naming that row, and no data or flag changes.
TEST_F(AircraftRecordOpsTest, InsertThatWouldLoseTheLastAircraftIsRefused) {
    aircraft().setName(249, "Last");
    const auto before = snapshot();
    select(5);
    click("bInsert");
    EXPECT_TRUE(snapshot() == before);
    EXPECT_FALSE(st.UnsavedChanges);
    ASSERT_FALSE(messages().shown().empty());
    EXPECT_EQ(messages().last().caption, "Insert Error [99]");
    EXPECT_NE(messages().last().text.find("249- Last"), std::string::npos);
}

// Copy holds a record. Paste writes it into the selected row and leaves references alone. Move
// does the same, then empties the source row and points the source's references at the target.
TEST_F(AircraftRecordOpsTest, CopyPasteAndMoveCarryTheRecordAndMoveItsReferences) {
    markSlots(12);
    aircraft().set(A::Hidden5250, 12, 11);
    aircraft().set(A::Hidden19250, 12, 22);
    aircraft().set(A::SlotStamp, 40, 9);
    const std::string name12 = aircraft().name(12);
    const std::string upgradeItem31 = combo("a_Upgrade").item(31);
    select(12);
    click("bCopy");
    EXPECT_FALSE(st.UnsavedChanges) << "Copy changes no data";
    EXPECT_TRUE(find<ui::Button>("bPaste").enabled());
    EXPECT_TRUE(find<ui::Button>("bMove").enabled());

    // Paste twice: both rows get the record, no reference moves.
    for (int row : {30, 31}) {
        select(row);
        click("bPaste");
        EXPECT_EQ(aircraft().name(row), name12);
        EXPECT_EQ(aircraft().get(A::Hidden19250, row), 22);
        EXPECT_EQ(aircraft().get(A::WeaponFacing, row, 9), 3);
    }
    EXPECT_TRUE(st.UnsavedChanges);
    expectRefs({{3, 12}});
    EXPECT_EQ(list().line(30), format("031- %.20s", name12.c_str()));
    // Paste changes a name without rebuilding the upgrade list, as a rename does.
    EXPECT_EQ(combo("a_Upgrade").item(31), upgradeItem31) << "Paste leaves the upgrade list's lines";
    // Paste leaves the copy in place, so it can be pasted again.
    EXPECT_TRUE(find<ui::Button>("bPaste").enabled());

    // Move onto row 40: the record arrives and row 12 is emptied. Only row 3, which named 12, now
    // names 40.
    select(40);
    click("bMove");
    EXPECT_EQ(aircraft().name(40), name12);
    EXPECT_EQ(aircraft().get(A::Hidden5250, 40), 11);
    // SlotStamp is not carried: row 40 keeps its own 9.
    EXPECT_EQ(aircraft().get(A::SlotStamp, 40), 9) << "the stamp stays with its row";
    EXPECT_EQ(aircraft().name(12), "");
    EXPECT_EQ(aircraft().get(A::Upgrade, 12), 0);
    EXPECT_EQ(aircraft().get(A::WeaponDevice, 12, 0), 0);
    expectRefs({{1, 10}, {2, 11}, {3, 40}, {4, 249}});
    // Move uses up the copy, so Paste and Move are disabled afterwards.
    EXPECT_FALSE(find<ui::Button>("bPaste").enabled());
    EXPECT_FALSE(find<ui::Button>("bMove").enabled());
    EXPECT_EQ(list().line(39), format("040- %.20s", name12.c_str()));
    EXPECT_TRUE(list().focused());
}

// The copy remembers its source row, and Insert and Remove renumber it as they renumber
// references. Removing the source row leaves the copy stale.
TEST_F(AircraftRecordOpsTest, CopySourceFollowsInsertAndRemove) {
    struct Case {
        const char* what;
        int insertAt;   // 0: none
        int removeAt;   // 0: none
        int movedFrom;  // where Move finds the copied aircraft, 0: the copy is stale
    };
    // Inserting at or above row 12 moves the source to 13, and inserting at 20 leaves it at 12.
    // Removing row 5 moves it to 11. Removing row 12 leaves no source.
    const Case cases[] = {
        {"insert above the copy", 5, 0, 13},
        {"insert at the copy", 12, 0, 13},
        {"insert below the copy", 20, 0, 12},
        {"remove above the copy", 0, 5, 11},
        {"remove the copy itself", 0, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs again so each case starts from the fixture's data with a new copy of row 12.
        SetUp();
        const std::string copied = aircraft().name(12);
        select(12);
        click("bCopy");
        if (c.insertAt) {
            select(c.insertAt);
            click("bInsert");
        }
        if (c.removeAt) {
            select(c.removeAt);
            click("bRemove");
        }
        // Row 3's group named 12 at the start, so after the insert or remove it names the source's
        // current row. The check below uses that; -1 marks the stale cases.
        const std::int64_t groupOfSource = c.movedFrom ? refs(3).group : -1;
        // A whole copy of the database, used to prove that a stale Move leaves every other row and
        // table unchanged.
        const Database before = st.db;
        select(60);
        click("bMove");
        EXPECT_EQ(aircraft().name(60), copied);
        if (c.movedFrom) {
            EXPECT_EQ(groupOfSource, c.movedFrom);
            EXPECT_EQ(aircraft().name(c.movedFrom), "") << "the copied aircraft's row is emptied";
            // After Move, the reference that followed the source points at row 60.
            EXPECT_EQ(refs(3).group, 60);
        } else {
            // Stale: acts as Paste, every other row and reference stays.
            for (int row = 0; row < A::Rows; ++row) {
                if (row == 60) continue;
                EXPECT_EQ(aircraft().name(row), before.aircraft.name(row)) << row;
            }
            EXPECT_TRUE(std::ranges::equal(groups().bytes(), before.airGroup.bytes()));
            EXPECT_TRUE(std::ranges::equal(locations().bytes(), before.location.bytes()));
        }
        EXPECT_FALSE(find<ui::Button>("bMove").enabled());
    }
}

// A copy is stale when its source row is 0 or no longer holds the copied aircraft. Move then
// pastes without touching any source row or reference.
TEST_F(AircraftRecordOpsTest, StaleCopiesMoveLikePaste) {
    // A copy of row 0: its source is the none value of every reference.
    box().userSetText("0");
    click("bCopy");
    select(20);
    const Database before = st.db;
    click("bMove");
    EXPECT_EQ(aircraft().name(20), aircraft().name(0));
    EXPECT_TRUE(std::ranges::equal(groups().bytes(), before.airGroup.bytes())) << "groups without a type stay so";
    EXPECT_TRUE(std::ranges::equal(locations().bytes(), before.location.bytes()));
    expectRefs({{5, 0}});

    // A copy of 249 pushed off the table by an Insert: row 249 and what
    // names it afterwards are another aircraft's.
    aircraft().setName(249, "Pushed");
    select(249);
    click("bCopy");
    aircraft().setName(249, "");
    select(100);
    click("bInsert");
    aircraft().setName(249, "Other");
    groups().set(G::AircraftType, 9, 249);
    select(30);
    click("bMove");
    EXPECT_EQ(aircraft().name(30), "Pushed");
    EXPECT_EQ(aircraft().name(249), "Other");
    EXPECT_EQ(groups().get(G::AircraftType, 9), 249);

    // Move onto the copied row itself changes no data but empties the copy.
    select(15);
    click("bCopy");
    const auto same = snapshot();
    st.UnsavedChanges = false;
    click("bMove");
    EXPECT_TRUE(snapshot() == same);
    EXPECT_FALSE(st.UnsavedChanges);
    EXPECT_FALSE(find<ui::Button>("bPaste").enabled());
}

// Typing 0 leaves no line selected. Insert, Remove and Move then return without writing, even with
// a copy held.
TEST_F(AircraftRecordOpsTest, WithNoLineSelectedInsertRemoveAndMoveChangeNothing) {
    select(9);
    click("bCopy");
    box().userSetText("0");
    const auto before = snapshot();
    for (const char* b : {"bInsert", "bRemove", "bMove"}) click(b);
    EXPECT_TRUE(snapshot() == before);
    EXPECT_FALSE(st.UnsavedChanges);
}

TEST_F(AircraftRecordOpsTest, CopyOfAnAircraftStaysOnItsOwnScreen) {
    select(9);
    click("bCopy");
    showScreen("bClasses");
    EXPECT_FALSE(find<ui::Button>("bPaste").enabled());
    showScreen("bAircraft");
    EXPECT_TRUE(find<ui::Button>("bPaste").enabled());
    EXPECT_EQ(list().itemIndex(), 8);
}

// The update writes aircraft 17's device, count and facing into slots 0 to 9 of each group whose
// type is 17, and changes nothing else.
TEST_F(AircraftTest, UpdateWeaponsGivesTheGroupsOfTheCurrentTypeItsSlots) {
    markSlots(17);
    for (int g : {20, 21, 22}) {
        // Groups 20 and 21 have type 17 and group 22 has type 18. Each starts with device 1 in
        // every slot and mission 3.
        groups().set(G::AircraftType, g, g == 22 ? 18 : 17);
        groups().set(G::Mission, g, 3);
        for (int j = 0; j < 10; ++j) groups().set(G::WeaponDevice, g, 1, j);
    }
    Database expected = st.db;
    // The expected data is built by scanning every group, so groups of type 17 that came with the
    // loaded slot are included too.
    for (int g = 0; g < G::Rows; ++g)
        if (groups().get(G::AircraftType, g) == 17)
            for (auto [to, from] : {std::pair{&G::WeaponDevice, &A::WeaponDevice}, std::pair{&G::WeaponCount, &A::WeaponCount},
                                    std::pair{&G::WeaponFacing, &A::WeaponFacing}})
                for (int j = 0; j < 10; ++j) expected.airGroup.set(*to, g, aircraft().get(*from, 17, j), j);

    select(17);
    st.UnsavedChanges = false;
    click("bAirUpdate");
    EXPECT_TRUE(st.UnsavedChanges);
    // Every table in file order is compared byte for byte, so any stray write is caught.
    for (Kind k : FileOrder) EXPECT_TRUE(std::ranges::equal(st.db.table(k).bytes(), expected.table(k).bytes())) << int(k);
    // Group 21's last slot gets aircraft 17's facing 12-9 = 3.
    EXPECT_EQ(groups().get(G::WeaponFacing, 21, 9), 3);
    EXPECT_EQ(groups().get(G::Mission, 21), 3) << "nothing else of the group";
    EXPECT_EQ(groups().get(G::WeaponDevice, 22, 0), 1) << "another type's group keeps its slots";

    // Pressed again, nothing changes and nothing is marked.
    st.UnsavedChanges = false;
    // The slots already match, so the second press changes no byte and must leave the flag clear.
    click("bAirUpdate");
    EXPECT_FALSE(st.UnsavedChanges);
}

// Browsing all rows by select and then by the Down key must leave the saved files the same.
TEST_F(AircraftTest, BrowsingEveryAircraftSavesTheSameFiles) {
    expectBrowsingSavesTheSameFiles([&] {
        for (int row = 1; row <= 249; ++row) select(row);
        select(1);
        for (int row = 2; row <= 249; ++row) {
            // Each Down key moves one line, from row 1 to row 249, and the name box must follow on
            // every step.
            list().pressKey(ui::Key::Down);
            ASSERT_EQ(edit("tAircraftName").text(), aircraft().name(row));
        }
    });
}

// Renders the screen with row 12 and its marked slots to a PNG. A file over 1000 bytes is taken as
// proof that something was drawn.
TEST_F(AircraftTest, ScreenRenders) {
    markSlots(12);
    main().show();
    select(12);
    const std::string path = pngPath("aircraft");
    ASSERT_TRUE(ui::renderToPng(main(), path)) << path;
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

}  // namespace
}  // namespace vesk::apptest
