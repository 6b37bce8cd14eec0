// The air groups screen driven through its controls: the first visit and a
// return, a group in every control, the place shown at a base or aboard a
// ship, the clamps of the reference boxes, the mode switch, the commander
// taken from ships and locations, the aircraft type's slots, plain edits,
// the record operations with the pilots' groups, and a browse that saves
// the same files.
#include <cstring>
#include <filesystem>
#include <functional>

#include "app/find_form.h"
#include "app_fixture.h"
#include "data/layouts.h"
#include "data/numtext.h"
#include "data/slot_files.h"
#include "records/record_kinds.h"
#include "screens/air_ground/nations.h"
#include "ui/qt/qt_renderer.h"

namespace vesk::apptest {
namespace {

using G = AirGroupTable;

// Every test starts on the air groups screen after its first fill. SetUp calls loadSlot before
// showScreen("bAirGroups"), so the lists and boxes are built from the loaded tables. Bodies that
// change table values must then call select, or leave the screen and come back, before the
// controls show those values.
class AirGroupsTest : public AppTest {
protected:
    void SetUp() override {
        loadSlot();
        showScreen("bAirGroups");
    }
    ui::RadioButton& radio(const std::string& name) { return find<ui::RadioButton>(name); }
    Table& groups() { return st.db.airGroup; }
    // The raw Location value. As the tests below show, a value under 4000 is a base row, and 4000
    // upward means aboard a ship (4012 is ship 12, and 4000 is ship none).
    std::int64_t place(int group) { return groups().get(G::Location, group); }
};

TEST_F(AirGroupsTest, FirstVisitShowsGroupOneAndFillsEveryList) {
    EXPECT_EQ(st.CurrentScreen, AirGroupsScreen);
    EXPECT_EQ(find<ui::Label>("ScreenLabel").caption(), "Air Groups");
    EXPECT_TRUE(find<ui::Panel>("AirGroupsPanel").isShowing());
    EXPECT_TRUE(find<ui::Panel>("WeaponsPanel").isShowing());
    EXPECT_EQ(st.AirGroupSelection, 0);
    EXPECT_EQ(list().itemIndex(), 0);
    EXPECT_EQ(box().text(), "001");
    EXPECT_EQ(edit("tGroupName").text(), groups().name(1));
    ASSERT_EQ(list().count(), 2999);
    // %.20s cuts the name to 20 characters, so this holds for any stored name length.
    EXPECT_EQ(list().line(0), format("001- %.20s", groups().name(1).c_str()));
    EXPECT_EQ(list().line(2998), format("2999- %.20s", groups().name(2999).c_str()));
    // The first fill ends with a show, which writes the target in three digits.
    EXPECT_EQ(edit("g_TargetText").text(), format("%03d", int(groups().get(G::Target, 1))));

    // One check on a drop-down list: its expected line count, one item index and that item's exact
    // text.
    struct ListCase {
        const char* list;
        int count;
        int item;
        std::string text;
    };
    const Database& db = st.db;
    // Number widths differ from list to list: three digits for aircraft and devices, four for
    // leaders and locations, two for the small enumerations. Some lists print the index one higher
    // than the item, as "01 - None" at item 0 of g_Type.
    const ListCase lists[] = {
        {"g_cAirType", 250, 0, "000 - None"},
        {"g_cAirType", 250, 7, format("007- %.20s", db.aircraft.name(7).c_str())},
        {"g_cLeader", 20000, 0, "000 - Random"},
        {"g_cLeader", 20000, 25, format("0025- %.20s", db.leader.name(25).c_str())},
        {"g_cHQ", 4000, 0, "0000- None"},
        {"g_cHQ", 4000, 3999, format("3999- %.20s", db.location.name(3999).c_str())},
        {"g_Target", 4000, 12, format("0012- %.20s", db.location.name(12).c_str())},
        {"g_Type", 10, 0, "01 - None"},
        {"g_Type", 10, 9, "10 - section"},
        {"g_cNation", 20, 19, "19 - N19"},
        {"g_Mission", 15, 14, "14 - Kamikaze"},
        {"g_Secondary", 12, 11, "11 - Training"},
        {"g_Night_Day", 2, 0, "01 - Day Operations"},
        {"g_Kamikaze", 2, 1, "01 - Yes"},
        {"w_DC1", 1000, 999, format("999- %.20s", db.device.name(999).c_str())},
        {"w_Facing1", 13, 12, "12- XT"},
    };
    // SCOPED_TRACE names the list in any failure, because the same list appears in several rows.
    for (const ListCase& c : lists) {
        SCOPED_TRACE(c.list);
        ASSERT_EQ(combo(c.list).count(), c.count);
        EXPECT_EQ(combo(c.list).item(c.item), c.text);
    }
    // g_cHQ and g_Target must hold equal items, line for line.
    EXPECT_EQ(combo("g_cHQ").items(), combo("g_Target").items()) << "one location list serves both";
    EXPECT_EQ(combo("g_cNation").items(), nationItems());

    // Every weapon slot starts read-only. The device-size box shows "00" and the ammo, armor and
    // turret boxes show "NA"; bPage is disabled on this screen, whatever page another screen left.
    EXPECT_FALSE(find<ui::Button>("bPage").enabled());
    EXPECT_EQ(find<ui::Button>("bPage").caption(), "1-10");
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        const std::string n = std::to_string(k);
        EXPECT_EQ(find<ui::Label>("w_L" + n).caption(), "Wpn " + n);
        EXPECT_EQ(edit("w_D" + n).text(), "00");
        EXPECT_FALSE(edit("w_D" + n).enabled());
        for (const char* family : {"w_Ammo", "w_Armor", "w_Turrets"}) {
            EXPECT_EQ(edit(family + n).text(), "NA");
            EXPECT_FALSE(edit(family + n).enabled());
        }
    }
}

// The target box is written with three digits by a show (select) and with four by the fill of a
// return to the screen. The weapons page left at 2 on the classes screen does not change this
// screen's page button or labels.
TEST_F(AirGroupsTest, ReturnShowsTheGroupLeftWithTheTargetInFourDigits) {
    groups().set(G::Target, 40, 12);
    select(40);
    EXPECT_EQ(edit("g_TargetText").text(), "012");
    // Leave on the second weapons page of the classes screen.
    showScreen("bClasses");
    find<ui::Button>("bPage").click();
    showScreen("bAirGroups");
    // The return keeps the group left: group 40 is list index 39.
    EXPECT_EQ(st.AirGroupSelection, 39);
    EXPECT_EQ(list().itemIndex(), 39);
    EXPECT_EQ(box().text(), "040");
    EXPECT_EQ(edit("g_TargetText").text(), "0012");
    EXPECT_EQ(st.WeaponsPage, 2);
    EXPECT_EQ(find<ui::Button>("bPage").caption(), "1-10");
    EXPECT_EQ(find<ui::Label>("w_L10").caption(), "Wpn 10");
    // The next show writes three digits again: "012", not "0012".
    select(40);
    EXPECT_EQ(edit("g_TargetText").text(), "012");
}

// Renamed rows appear only after a fill, that is, after leaving the screen and coming back. Group
// 20 is put aboard ship 5 (4005), so g_cLocation lists ships and its item 5 can be checked. Group
// 21 at base 5 is a row to step away to and back from.
TEST_F(AirGroupsTest, ReferenceListsShowRenamedRowsFromTheNextFillOn) {
    groups().set(G::Location, 20, 4005);
    groups().set(G::Location, 21, 5);
    select(20);
    Database& db = st.db;
    db.aircraft.setName(7, "Renamed plane");
    db.leader.setName(25, "Renamed leader");
    db.location.setName(12, "Renamed base");
    db.ship.setName(5, "Renamed ship");
    struct Case {
        const char* list;
        int item;
        const char* renamed;
    };
    const Case cases[] = {{"g_cAirType", 7, "007- Renamed plane"},
                          {"g_cLeader", 25, "0025- Renamed leader"},
                          {"g_cHQ", 12, "0012- Renamed base"},
                          {"g_cLocation", 5, "0005- Renamed ship"}};
    // Two shows, with no fill in between.
    select(21);
    select(20);
    for (const Case& c : cases)
        EXPECT_NE(combo(c.list).item(c.item), c.renamed) << c.list << ": a show rebuilds nothing";
    // Leaving for the device screen and returning refills every list, so every renamed line now
    // shows.
    showScreen("bDevice");
    showScreen("bAirGroups");
    for (const Case& c : cases) EXPECT_EQ(combo(c.list).item(c.item), c.renamed) << c.list;
}

// Group 12 gets a value for every column; each control is then checked after one select.
TEST_F(AirGroupsTest, AGroupShowsInEveryControl) {
    const int g = 12;
    groups().setName(g, "Zuikaku Hikotai");
    const std::pair<const Column*, std::int64_t> values[] = {
        {&G::Type, 3},        {&G::Nationality, 2}, {&G::Experience, 75}, {&G::Morale, 80},   {&G::Ready, 44},
        {&G::Damaged, 5},     {&G::Delay, -7},      {&G::Altitude, 65535}, {&G::Search, 50},  {&G::NightDay, 1},
        {&G::AircraftType, 7}, {&G::Commander, 25}, {&G::HQ, 5000},       {&G::Target, 12},   {&G::Mission, 14},
        {&G::Secondary, 11},  {&G::Kamikaze, 1},    {&G::Location, 4012}, {&G::Max, 9},       {&G::Upgrade, 200},
    };
    // Each pair names a column and the value stored for group 12.
    for (auto [column, v] : values) groups().set(*column, g, v);
    // Every slot gets a count of 1 first, so every slot shows its facing; only slot 3 is emptied
    // below.
    for (int j = 0; j < 10; ++j) groups().set(G::WeaponCount, g, 1, j);
    groups().set(G::WeaponDevice, g, 12, 0);
    groups().set(G::WeaponCount, g, 7, 0);
    groups().set(G::WeaponFacing, g, 11, 0);
    groups().set(G::WeaponDevice, g, 255, 1);
    groups().set(G::WeaponCount, g, 0, 2);  // an empty slot shows no facing
    groups().set(G::WeaponFacing, g, 3, 2);
    select(g);

    // Box texts keep each box's own width: "007" for aircraft, "0025" for a leader, "012" for a
    // device, "07" for a count. The HQ shows its raw 5000, which is beyond the location list.
    const std::pair<const char*, const char*> texts[] = {
        {"tGroupName", "Zuikaku Hikotai"}, {"g_Exp", "75"},        {"g_Morale", "80"},    {"g_Ready", "44"},
        {"g_Damaged", "5"},                {"g_Delay", "-7"},      {"g_Altitude", "65535"}, {"g_Search", "50"},
        {"gMax", "9"},                     {"gUpgrade", "200"},    {"g_tAirType", "007"}, {"g_tLeader", "0025"},
        {"g_tHQ", "5000"},                 {"g_TargetText", "012"}, {"g_tLocation", "0012"}, {"w_DN1", "012"},
        {"w_NW1", "07"},                   {"w_DN2", "255"},       {"w_NW3", "00"},
    };
    for (auto [control, text] : texts) EXPECT_EQ(edit(control).text(), text) << control;
    // An index of -1 means no line is selected. HQ 5000 has no line among locations 0 to 3999, and
    // facing 3 is hidden because slot 3 has a count of 0.
    const std::pair<const char*, int> items[] = {
        {"g_Type", 3},      {"g_cNation", 2},   {"g_Night_Day", 1}, {"g_cAirType", 7}, {"g_cLeader", 25},
        {"g_cHQ", -1},      {"g_Target", 12},   {"g_Mission", 14},  {"g_Secondary", 11}, {"g_Kamikaze", 1},
        {"g_cLocation", 12}, {"w_DC1", 12},     {"w_Facing1", 11},  {"w_Facing3", -1},
    };
    for (auto [control, item] : items) EXPECT_EQ(combo(control).itemIndex(), item) << control;
    // Location 4012 selects the ship mode, and the place list becomes the 10000 ships with ship 12
    // selected.
    EXPECT_TRUE(radio("g_Ship").checked());
    EXPECT_FALSE(radio("g_Base").checked());
    ASSERT_EQ(combo("g_cLocation").count(), 10000);
    EXPECT_EQ(combo("g_cLocation").item(12), format("0012- %.20s", st.db.ship.name(12).c_str()));
    EXPECT_EQ(groups().get(G::HQ, g), 5000) << "a value without an item stays";

    // At a base: the location list, the same one the HQ offers.
    groups().set(G::Location, 13, 12);
    select(13);
    EXPECT_TRUE(radio("g_Base").checked());
    EXPECT_FALSE(radio("g_Ship").checked());
    EXPECT_EQ(combo("g_cLocation").items(), combo("g_cHQ").items());
    EXPECT_EQ(combo("g_cLocation").itemIndex(), 12);
    EXPECT_EQ(edit("g_tLocation").text(), "0012");

    // Values beyond every list show no item and stay.
    groups().set(G::Kamikaze, 15, -1);
    groups().set(G::Nationality, 15, 20);
    groups().set(G::Location, 15, 14000);
    groups().set(G::AircraftType, 15, 250);
    select(15);
    EXPECT_EQ(combo("g_Kamikaze").itemIndex(), -1);
    EXPECT_EQ(combo("g_cNation").itemIndex(), -1);
    EXPECT_EQ(combo("g_cAirType").itemIndex(), -1);
    EXPECT_EQ(edit("g_tAirType").text(), "250");
    EXPECT_TRUE(radio("g_Ship").checked());
    EXPECT_EQ(combo("g_cLocation").itemIndex(), -1);
    // The box shows the ship number, 14000 - 4000 = 10000, although the list has no such line.
    EXPECT_EQ(edit("g_tLocation").text(), "10000");
    EXPECT_EQ(place(15), 14000);
}

// Showing groups, typing in the number box and leaving the screen must leave every table as it was
// and must not mark unsaved changes. Commander 25 is also captain of ship 3 and leader of location
// 9, and showing group 40 must not take him from them.
TEST_F(AirGroupsTest, ShowingStoresNothing) {
    // A commander shared with a ship and a location, and groups alternating
    // between bases and ships.
    groups().set(G::Commander, 40, 25);
    st.db.ship.set(ShipTable::Captain, 3, 25);
    st.db.location.set(LocationTable::Leader, 9, 25);
    // Places of both kinds: ship 7's number as a base, aboard ship 5, the last base, aboard ship
    // 100, and base 0.
    const std::pair<int, int> places[] = {{40, 7}, {41, 4005}, {42, 3999}, {43, 4100}, {44, 0}};
    for (auto [g, p] : places) groups().set(G::Location, g, p);
    const auto before = snapshot();
    st.UnsavedChanges = false;

    // Plain shows, ending back on group 40.
    for (int g : {40, 41, 42, 43, 44, 41, 40}) select(g);
    // Typing numbers in the number box selects groups the way the designer would. Focusing the
    // list then leaves that box.
    box().userSetText("43");
    box().userSetText("40");
    list().focus();
    showScreen("bDevice");
    showScreen("bAirGroups");

    // The snapshot from before the shows must match exactly.
    EXPECT_TRUE(snapshot() == before);
    EXPECT_FALSE(st.UnsavedChanges);
    EXPECT_EQ(st.db.ship.get(ShipTable::Captain, 3), 25);
    EXPECT_EQ(st.db.location.get(LocationTable::Leader, 9), 25);
}

// Aboard ship none (4000) is no place: a group there shows at base 0 and is
// stored so. That tidies the data, it is no edit of the designer's, so it
// does not make closing ask to save; what the designer types still does.
TEST_F(AirGroupsTest, ShowingAGroupAboardShipNoneStoresNoneWithoutMarkingAChange) {
    // Group 12 is aboard ship 12, so the show of group 14 starts in ship mode.
    groups().set(G::Location, 12, 4012);
    groups().set(G::Location, 14, 4000);
    groups().set(G::Location, 15, 4000);
    st.UnsavedChanges = false;

    // By a show, coming from a group aboard a ship.
    select(12);
    select(14);
    EXPECT_TRUE(radio("g_Base").checked());
    // The base list (4000 lines) replaces the ship list, with base 0 selected.
    EXPECT_EQ(combo("g_cLocation").count(), 4000);
    EXPECT_EQ(combo("g_cLocation").itemIndex(), 0);
    EXPECT_EQ(edit("g_tLocation").text(), "0000");
    EXPECT_EQ(place(14), 0);
    // Storing 0 is a tidy-up, so no save is asked for.
    EXPECT_FALSE(st.UnsavedChanges);

    // By the fill of a return to the screen: group 15 is current, and
    // aboard ship none again after its show tidied it.
    select(15);
    // Reset to ship none after group 15's own show stored 0, so that the fill of the return meets
    // 4000 again.
    groups().set(G::Location, 15, 4000);
    showScreen("bDevice");
    showScreen("bAirGroups");
    EXPECT_EQ(place(15), 0);
    EXPECT_EQ(edit("g_tLocation").text(), "0000");
    EXPECT_FALSE(st.UnsavedChanges);

    // A typed place is a real edit and does mark a change.
    edit("g_tLocation").userSetText("7");
    EXPECT_EQ(place(15), 7);
    EXPECT_TRUE(st.UnsavedChanges);
}

// Each reference box clamps the typed number to its table's rows. HQ 5000 becomes 3999 of 4000
// locations, aircraft 300 becomes 249 and leader 30000 becomes 19999. Negative input becomes 0.
// Aboard, the stored value is 4000 plus the ship, so 12000 clamps to ship 9999, stored as 13999.
// The text is rewritten only when it is clamped ("12" stays "12").
TEST_F(AirGroupsTest, ReferenceBoxesClampToTheirTable) {
    struct Case {
        const char* box;
        bool aboard;  // the place in ship mode
        const char* typed;
        const char* shown;  // the box's text afterwards
        const char* list;
        int item;
        const Column* column;
        std::int64_t stored;
    };
    const Case cases[] = {
        {"g_tHQ", false, "-5", "0", "g_cHQ", 0, &G::HQ, 0},
        {"g_tHQ", false, "5000", "3999", "g_cHQ", 3999, &G::HQ, 3999},
        {"g_tHQ", false, "12", "12", "g_cHQ", 12, &G::HQ, 12},
        {"g_TargetText", false, "4500", "3999", "g_Target", 3999, &G::Target, 3999},
        {"g_tAirType", false, "300", "249", "g_cAirType", 249, &G::AircraftType, 249},
        {"g_tLeader", false, "30000", "19999", "g_cLeader", 19999, &G::Commander, 19999},
        {"g_tLeader", false, "-1", "0", "g_cLeader", 0, &G::Commander, 0},
        {"g_tLocation", false, "12000", "3999", "g_cLocation", 3999, &G::Location, 3999},
        {"g_tLocation", true, "12", "12", "g_cLocation", 12, &G::Location, 4012},
        {"g_tLocation", true, "0", "0", "g_cLocation", 0, &G::Location, 4000},
        {"g_tLocation", true, "12000", "9999", "g_cLocation", 9999, &G::Location, 13999},
    };
    select(20);
    // The cases run in order on group 20, and each one checks the box, its list and the column.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.box << " " << c.typed << (c.aboard ? " aboard" : ""));
        // The mode is set on every case. A change of mode resets the place, and clicking the
        // checked button changes nothing, so the aboard cases type into an empty ship place.
        radio(c.aboard ? "g_Ship" : "g_Base").click();
        edit(c.box).userSetText(c.typed);
        EXPECT_EQ(edit(c.box).text(), c.shown);
        EXPECT_EQ(combo(c.list).itemIndex(), c.item);
        EXPECT_EQ(groups().get(*c.column, 20), c.stored);
    }
}

// Switching the mode resets the place and swaps the list. Base to ship stores 4000 (ship none) and
// ship to base stores 0. Each switch is a change the designer made, so it marks unsaved changes.
TEST_F(AirGroupsTest, SwitchingThePlaceModeLeavesThePlaceAndListsTheOtherTable) {
    groups().set(G::Location, 20, 12);
    groups().set(G::Location, 21, 30);
    select(20);
    st.UnsavedChanges = false;

    radio("g_Ship").click();
    EXPECT_EQ(place(20), 4000);
    EXPECT_TRUE(radio("g_Ship").checked());
    EXPECT_FALSE(radio("g_Base").checked());
    ASSERT_EQ(combo("g_cLocation").count(), 10000);
    EXPECT_EQ(combo("g_cLocation").item(0), "0000- None");
    EXPECT_EQ(combo("g_cLocation").item(5), format("0005- %.20s", st.db.ship.name(5).c_str()));
    EXPECT_EQ(combo("g_cLocation").itemIndex(), 0);
    EXPECT_EQ(edit("g_tLocation").text(), "0000");
    EXPECT_TRUE(st.UnsavedChanges);

    // The checked button again changes nothing.
    const auto aboardNone = snapshot();
    radio("g_Ship").click();
    EXPECT_TRUE(snapshot() == aboardNone);

    // In ship mode a typed 12 is stored as 4012, and a picked 40 as 4040. The pick also rewrites
    // the box as "0040".
    edit("g_tLocation").userSetText("12");
    EXPECT_EQ(place(20), 4012);
    combo("g_cLocation").pick(40);
    EXPECT_EQ(place(20), 4040);
    EXPECT_EQ(edit("g_tLocation").text(), "0040");
    // The mode follows the stored value on each show: group 21 is at base 30.
    select(21);
    EXPECT_TRUE(radio("g_Base").checked());
    select(20);
    EXPECT_TRUE(radio("g_Ship").checked());
    EXPECT_EQ(edit("g_tLocation").text(), "0040");

    // Back to a base: place 0, and the place list again holds the location items.
    radio("g_Base").click();
    EXPECT_EQ(place(20), 0);
    EXPECT_EQ(combo("g_cLocation").items(), combo("g_cHQ").items());
    EXPECT_EQ(edit("g_tLocation").text(), "0000");
    combo("g_cLocation").pick(7);
    EXPECT_EQ(place(20), 7);

    // Aboard ship none comes back as no place at a base.
    radio("g_Ship").click();
    // Stored as 4000 until the next show, which turns it into base 0.
    EXPECT_EQ(place(20), 4000);
    select(21);
    select(20);
    EXPECT_TRUE(radio("g_Base").checked());
    EXPECT_EQ(place(20), 0);
}

// Ships 3, 4, 5 and locations 7, 8, 9 led by leaders 1, 12 and 123; another
// group and a pilot tied to 123 as well.
class CommanderTest : public AirGroupsTest {
protected:
    // Every captain and location leader is cleared, and then the three leaders are set. Group 30
    // and pilot 50 also name leader 123, so the tests can check that a take spares them. Group 40
    // starts without a commander and is shown.
    void SetUp() override {
        AirGroupsTest::SetUp();
        for (int s = 0; s < ShipTable::Rows; ++s) st.db.ship.set(ShipTable::Captain, s, 0);
        for (int l = 0; l < LocationTable::Rows; ++l) st.db.location.set(LocationTable::Leader, l, 0);
        lead(1, 3, 7);
        lead(12, 4, 8);
        lead(123, 5, 9);
        groups().set(G::Commander, 30, 123);
        st.db.pilot.set(PilotTable::Command, 50, 123);
        groups().set(G::Commander, 40, 0);
        select(40);
    }
    // A leader takes both the ship and the location that carry the same index as the call's
    // arguments.
    void lead(int leader, int ship, int location) {
        st.db.ship.set(ShipTable::Captain, ship, leader);
        st.db.location.set(LocationTable::Leader, location, leader);
    }
    // The leaders still leading a ship and a location.
    std::vector<int> leading() {
        std::vector<int> out;
        // Each tuple is a leader, his ship and his location, as set in SetUp.
        const std::tuple<int, int, int> units[] = {{1, 3, 7}, {12, 4, 8}, {123, 5, 9}};
        for (auto [leader, ship, location] : units)
            if (st.db.ship.get(ShipTable::Captain, ship) == leader &&
                st.db.location.get(LocationTable::Leader, location) == leader)
                out.push_back(leader);
        return out;
    }
};

// Typing stores the commander at once, but he is taken from ships and locations only when the
// entry is committed. The two ways to commit are Enter and focus moving to another box. While
// "123" is being typed, the prefixes 1 and 12 must take nobody.
TEST_F(CommanderTest, ATypedCommanderIsTakenFromShipsAndLocationsOnlyWhenCommitted) {
    const std::vector<int> all = {1, 12, 123};
    struct Case {
        const char* what;
        std::function<void(ui::Edit&)> commit;
    };
    // Each case commits the typed text in one of the two ways.
    const Case cases[] = {
        {"Enter", [](ui::Edit& e) { e.pressKey(ui::Key::Enter); }},
        {"leaving the box", [this](ui::Edit& e) {
             (void)e;
             edit("g_Exp").focus();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Give leader 123 back his ship and location, because the previous case took them.
        lead(123, 5, 9);
        st.UnsavedChanges = false;
        ui::Edit& box = edit("g_tLeader");
        box.userSetText("123");
        EXPECT_EQ(groups().get(G::Commander, 40), 123);
        EXPECT_EQ(leading(), all) << "the prefixes 1 and 12 take nobody, and 123 waits for the commit";
        // A commit removes 123 from ship 5 and location 9 only. Group 30 and pilot 50 keep him.
        c.commit(box);
        EXPECT_EQ(leading(), (std::vector<int>{1, 12}));
        EXPECT_TRUE(st.UnsavedChanges);
        EXPECT_EQ(groups().get(G::Commander, 30), 123) << "another group keeps him";
        EXPECT_EQ(st.db.pilot.get(PilotTable::Command, 50), 123) << "pilots are never touched";
    }

    // Passing through the box without typing takes nobody.
    lead(123, 5, 9);
    // Focus passes through the box and away without any typing.
    edit("g_tLeader").focus();
    edit("g_Exp").focus();
    EXPECT_EQ(leading(), all);
}

// Going to another window (the Find dialog left open beside the main one)
// is leaving the box too: the typed commander is taken before the dialog
// shows another group, and only once.
TEST_F(CommanderTest, ATypedCommanderIsTakenWhenTheDesignerGoesToAnotherWindow) {
    // The Find dialog's search for "Findme" should select group 60, at index 59.
    groups().setName(60, "Findme");
    main().show();
    click("bFindItem");
    TFFind& dialog = *program->FFind;
    program->app.activate(&main());
    select(40);
    edit("g_tLeader").userSetText("123");
    // Activating the dialog leaves the box, so the commit happens here, before any search.
    program->app.activate(&dialog);
    EXPECT_EQ(leading(), (std::vector<int>{1, 12}));
    dialog.find<ui::Edit>("SearchItem").userSetText("Findme");
    // The dialog's search shows group 60. Group 40 still holds the commander taken for it.
    EXPECT_EQ(st.AirGroupSelection, 59);
    EXPECT_EQ(groups().get(G::Commander, 40), 123);

    // Give 123 his units back, so that a second take would be seen when the dialog closes.
    lead(123, 5, 9);
    dialog.close();
    EXPECT_EQ(leading(), (std::vector<int>{1, 12, 123})) << "taken once, not again when the box is left";
}

// Picking from the list takes the leader at once and writes the box as "0012". Picking the same
// leader again takes him again.
TEST_F(CommanderTest, AChosenCommanderIsTakenAtOnceEvenWhenChosenAgain) {
    combo("g_cLeader").pick(12);
    EXPECT_EQ(groups().get(G::Commander, 40), 12);
    EXPECT_EQ(edit("g_tLeader").text(), "0012");
    EXPECT_EQ(leading(), (std::vector<int>{1, 123}));

    lead(12, 4, 8);
    combo("g_cLeader").pick(12);
    EXPECT_EQ(leading(), (std::vector<int>{1, 123}));

    // The box was written by the choice, not typed: leaving it takes nobody.
    lead(12, 4, 8);
    // The box was written by the pick, so leaving it commits nothing.
    edit("g_Exp").focus();
    EXPECT_EQ(leading(), (std::vector<int>{1, 12, 123}));
}

// Aircraft 7 carries device 100+j, count 1+j and facing j in slot j, and every slot of group 20
// holds 1. A typed type with Enter stores only the type. A pick copies all ten slots and shows the
// group again, so w_DN1 reads "100" and facing 10 selects item 9.
TEST_F(AirGroupsTest, AChosenAircraftTypeBringsItsSlotsATypedOneDoesNot) {
    const int g = 20, a = 7;
    Table& aircraft = st.db.aircraft;
    for (int j = 0; j < 10; ++j) {
        aircraft.set(AircraftTable::WeaponDevice, a, 100 + j, j);
        aircraft.set(AircraftTable::WeaponCount, a, 1 + j, j);
        aircraft.set(AircraftTable::WeaponFacing, a, j, j);
        for (const Column* c : {&G::WeaponDevice, &G::WeaponCount, &G::WeaponFacing}) groups().set(*c, g, 1, j);
    }
    select(g);

    edit("g_tAirType").userSetText("7");
    edit("g_tAirType").pressKey(ui::Key::Enter);
    EXPECT_EQ(groups().get(G::AircraftType, g), a);
    for (int j = 0; j < 10; ++j)
        for (const Column* c : {&G::WeaponDevice, &G::WeaponCount, &G::WeaponFacing})
            EXPECT_EQ(groups().get(*c, g, j), 1) << c->name << " " << j;
    EXPECT_EQ(edit("w_DN1").text(), "001");

    // Reset, so the pick's own change mark can be seen.
    st.UnsavedChanges = false;
    combo("g_cAirType").pick(a);
    for (int j = 0; j < 10; ++j) {
        EXPECT_EQ(groups().get(G::WeaponDevice, g, j), 100 + j) << j;
        EXPECT_EQ(groups().get(G::WeaponCount, g, j), 1 + j) << j;
        EXPECT_EQ(groups().get(G::WeaponFacing, g, j), j) << j;
    }
    EXPECT_TRUE(st.UnsavedChanges);
    EXPECT_EQ(edit("g_tAirType").text(), "007");
    EXPECT_EQ(edit("w_DN1").text(), "100") << "the group is shown again";
    EXPECT_EQ(combo("w_Facing10").itemIndex(), 9);
}

TEST_F(AirGroupsTest, PlainEditsAndSlotsStoreTheirWidth) {
    const int g = 20;
    select(g);
    // Each case gives the control, the column, the typed text, the stored value and the text
    // shown. Values wrap to the column's width: Ready 300 becomes 300 - 256 = 44 (one byte),
    // Altitude 70000 becomes 70000 - 65536 = 4464 (two bytes), and gMax 256 becomes 0. Empty input
    // stores 0, and "77x" stores its leading 77.
    const FieldCase cases[] = {
        {"g_Ready", &G::Ready, "300", 44, "44"},
        {"g_Altitude", &G::Altitude, "70000", 4464, "4464"},
        {"g_Delay", &G::Delay, "-5", -5, "-5"},
        {"g_Damaged", &G::Damaged, "", 0, "0"},
        {"gMax", &G::Max, "256", 0, "0"},
        {"gUpgrade", &G::Upgrade, "77x", 77, "77"},
        // At most two characters can be typed in these.
        {"g_Exp", &G::Experience, "123", 12, "12"},
        {"g_Morale", &G::Morale, "9", 9, "9"},
        {"g_Search", &G::Search, "100", 10, "10"},
    };
    st.UnsavedChanges = false;
    // Runs every case against row g of the air group table.
    expectTypedFields(groups(), g, cases);
    EXPECT_TRUE(st.UnsavedChanges);

    // Slots: devices keep their low byte; a facing is stored for an empty
    // slot although it shows none.
    groups().set(G::WeaponCount, g, 0, 3);
    // Device 300 is stored as its low byte, 300 - 256 = 44. The box keeps the typed-through "300",
    // while the list selects 44.
    combo("w_DC1").pick(300);
    EXPECT_EQ(groups().get(G::WeaponDevice, g, 0), 44);
    EXPECT_EQ(edit("w_DN1").text(), "300");
    EXPECT_EQ(combo("w_DC1").itemIndex(), 44);
    edit("w_DN2").userSetText("7");
    EXPECT_EQ(groups().get(G::WeaponDevice, g, 1), 7);
    EXPECT_EQ(combo("w_DC2").itemIndex(), 7);
    edit("w_NW3").userSetText("5");
    EXPECT_EQ(groups().get(G::WeaponCount, g, 2), 5);
    // A facing picked for the empty slot is stored, but after the next show no facing line is
    // selected.
    combo("w_Facing4").pick(2);
    EXPECT_EQ(groups().get(G::WeaponFacing, g, 3), 2);
    select(g);
    EXPECT_EQ(combo("w_Facing4").itemIndex(), -1);
    for (const char* disabled : {"w_D1", "w_Ammo1", "w_Armor1", "w_Turrets1"}) EXPECT_FALSE(edit(disabled).enabled());

}

TEST_F(AirGroupsTest, NameAndNumberBoxFollowTheTemplate) {
    select(25);
    edit("tGroupName").userSetText("VF-10");
    EXPECT_EQ(groups().name(25), "VF-10");
    EXPECT_EQ(list().line(24), "025- VF-10");
    box().userSetText("2999");
    EXPECT_EQ(list().itemIndex(), 2998);
    box().userSetText("5000");
    EXPECT_EQ(box().text(), "2999");
    box().userSetText("0");
    EXPECT_EQ(list().itemIndex(), -1);
    EXPECT_EQ(st.AirGroupSelection, -1);
    EXPECT_EQ(edit("tGroupName").text(), groups().name(0));
}

// Pilots naming groups 9 to 13 and 2998; the last group blank so that an
// Insert may push it off the table.
class AirGroupRecordOpsTest : public AirGroupsTest {
protected:
    // Removing group 2999 blanks the last row. All pilots are moved to group 500 except pilots 100
    // to 105, which name groups 9 to 13 and 2998. Hidden192000 is set to each row's own index, so
    // the tests can see that it stays with its row.
    void SetUp() override {
        AirGroupsTest::SetUp();
        select(2999);
        click("bRemove");
        for (int p = 0; p < PilotTable::Rows; ++p) st.db.pilot.set(PilotTable::Group, p, 500);
        for (int i = 0; i < 6; ++i) st.db.pilot.set(PilotTable::Group, 100 + i, i < 5 ? 9 + i : 2998);
        for (int r = 0; r < G::Rows; ++r) groups().set(G::Hidden192000, r, r);
    }
    // The groups of pilots 100 to 105, in that order.
    std::vector<std::int64_t> pilotGroups() {
        std::vector<std::int64_t> out;
        for (int i = 0; i < 6; ++i) out.push_back(st.db.pilot.get(PilotTable::Group, 100 + i));
        return out;
    }
    // The carried bytes of a row, to compare groups.
    std::vector<std::uint8_t> group(int row) {
        std::vector<std::uint8_t> out;
        // Only the carried columns are compared, so Hidden192000, which stays with its row, does
        // not count.
        for (const Column* c : airGroupRecords().carried) {
            const std::uint8_t* p = groups().at(*c, row);
            out.insert(out.end(), p, p + c->bytesPerRow());
        }
        return out;
    }
    // A row is blank when every carried byte is zero.
    bool blank(int row) {
        const auto bytes = group(row);
        return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
    }
};

// Inserting at group 10 blanks row 10 and pushes each later group down one row. Pilots naming
// group 10 or above follow them, so {9,10,11,12,13,2998} becomes {9,11,12,13,14,2999}.
TEST_F(AirGroupRecordOpsTest, InsertAndRemoveMoveGroupsWithTheirPilots) {
    const auto group10 = group(10), group11 = group(11);
    select(10);
    st.UnsavedChanges = false;
    click("bInsert");
    EXPECT_TRUE(blank(10));
    EXPECT_EQ(group(11), group10);
    EXPECT_EQ(groups().get(G::Hidden192000, 10), 10) << "stays with its row";
    EXPECT_EQ(pilotGroups(), (std::vector<std::int64_t>{9, 11, 12, 13, 14, 2999}));
    EXPECT_TRUE(st.UnsavedChanges);
    EXPECT_EQ(list().line(9), "010- ");
    EXPECT_EQ(list().itemIndex(), 9);
    EXPECT_EQ(box().text(), "010");
    EXPECT_EQ(edit("tGroupName").text(), "");
    EXPECT_EQ(edit("g_tLocation").text(), "0000");
    EXPECT_EQ(edit("w_DN1").text(), "000");

    // Removing the blank row pulls the groups back up, and the pilots follow.
    click("bRemove");  // the blank group goes again
    EXPECT_EQ(group(10), group10);
    EXPECT_EQ(pilotGroups(), (std::vector<std::int64_t>{9, 10, 11, 12, 13, 2998}));
    // Pilots of a removed group get 0. Those of later groups drop by one (2998 becomes 2997), and
    // the last row is left blank.
    click("bRemove");  // group 10 goes: its pilots have no group
    EXPECT_EQ(group(10), group11);
    EXPECT_EQ(pilotGroups(), (std::vector<std::int64_t>{9, 0, 10, 11, 12, 2997}));
    EXPECT_TRUE(blank(2999));
}

TEST_F(AirGroupRecordOpsTest, PasteCopiesTheWholeGroupAndMoveTakesItsPilots) {
    // Group 12 goes aboard ship 12, so a show of a pasted row checks g_Ship.
    groups().set(G::Location, 12, 4012);
    const auto group12 = group(12);
    select(12);
    click("bCopy");
    EXPECT_TRUE(find<ui::Button>("bPaste").enabled());
    EXPECT_TRUE(find<ui::Button>("bMove").enabled());

    // The lists are taken now, to show later that Paste and Move rebuild them not at all.
    const auto leaders = combo("g_cLeader").items();
    const auto locations = combo("g_cHQ").items();
    // Paste copies every carried byte onto the row. Hidden192000 stays the row's own, and the copy
    // stays available for another Paste.
    for (int row : {30, 31}) {
        select(row);
        click("bPaste");
        EXPECT_EQ(group(row), group12) << row;
        EXPECT_EQ(groups().get(G::Hidden192000, row), row);
    }
    EXPECT_TRUE(radio("g_Ship").checked()) << "the refresh shows the pasted group";
    EXPECT_EQ(list().line(30), format("031- %.20s", groups().name(12).c_str()));
    EXPECT_EQ(pilotGroups(), (std::vector<std::int64_t>{9, 10, 11, 12, 13, 2998})) << "Paste moves no pilot";
    EXPECT_TRUE(find<ui::Button>("bMove").enabled());

    select(40);
    // Move copies the group to row 40, blanks row 12 and sends pilot 103 (of group 12) to group
    // 40. Both buttons are disabled afterwards.
    click("bMove");
    EXPECT_EQ(group(40), group12);
    EXPECT_TRUE(blank(12));
    EXPECT_EQ(groups().get(G::Hidden192000, 12), 12);
    EXPECT_EQ(pilotGroups(), (std::vector<std::int64_t>{9, 10, 11, 40, 13, 2998}));
    EXPECT_FALSE(find<ui::Button>("bPaste").enabled());
    EXPECT_FALSE(find<ui::Button>("bMove").enabled());
    EXPECT_EQ(combo("g_cLeader").items(), leaders) << "the refresh rebuilds no drop-down list";
    EXPECT_EQ(combo("g_cHQ").items(), locations);
}

TEST_F(AirGroupRecordOpsTest, MoveFindsTheCopiedGroupWhereAnInsertPushedIt) {
    const auto group12 = group(12);
    select(12);
    click("bCopy");
    select(5);
    // After the insert at 5, the pilots of groups 9 to 13 name 10 to 14, and pilot 103 follows the
    // copied group to 13.
    click("bInsert");  // the copied group now lies at row 13
    select(60);
    click("bMove");
    EXPECT_EQ(group(60), group12);
    EXPECT_TRUE(blank(13));
    EXPECT_EQ(pilotGroups(), (std::vector<std::int64_t>{10, 11, 12, 60, 14, 2999}));
}

// Each case leaves the copy pointing at a row that no longer holds the copied group. Move then
// writes the copied bytes to row 50, as Paste would, and touches no other row and no pilot.
TEST_F(AirGroupRecordOpsTest, MoveWithAStaleCopyActsAsPasteAndEmptiesTheCopy) {
    // Each copies a group and then makes its source row name another one.
    struct Case {
        const char* what;
        int copied;
        std::function<void()> afterCopy;
    };
    const Case cases[] = {
        {"the copied group removed", 12, [&] { click("bRemove"); }},
        {"the last group pushed off the table", 2999,
         [&] {
             select(5);
             click("bInsert");
         }},
        {"another slot loaded", 12, [&] { loadSlot(31); }},
        {"a copy of row 0", 0, [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Re-runs this fixture's SetUp, so each case starts from a freshly loaded slot.
        SetUp();
        if (c.copied == 0) {
            // Row 0 is not in the list, so it is reached through the number box; focusing the list
            // then leaves that box.
            box().userSetText("0");
            list().focus();
        } else {
            select(c.copied);
        }
        const auto copied = group(c.copied);
        click("bCopy");
        c.afterCopy();
        // A full copy of the table, for the row-by-row comparison below.
        const Table before = groups();
        const auto pilots = pilotGroups();
        select(50);
        click("bMove");
        EXPECT_EQ(group(50), copied);
        // Only the Name and Location of each row are compared, as a sign that nothing moved.
        for (int row = 0; row < G::Rows; ++row) {
            if (row == 50) continue;
            ASSERT_EQ(std::memcmp(groups().at(G::Name, row), before.at(G::Name, row), NameLength), 0) << row;
            ASSERT_EQ(groups().get(G::Location, row), before.get(G::Location, row)) << row;
        }
        EXPECT_EQ(pilotGroups(), pilots);
        EXPECT_FALSE(find<ui::Button>("bPaste").enabled());
        EXPECT_FALSE(find<ui::Button>("bMove").enabled());
    }
}

TEST_F(AirGroupRecordOpsTest, MoveOntoItsOwnRowAndOperationsWithoutALineChangeNoData) {
    select(12);
    click("bCopy");
    // A Move onto the copied row itself changes no data but still empties the copy.
    auto before = snapshot();
    click("bMove");
    EXPECT_TRUE(snapshot() == before);
    EXPECT_FALSE(find<ui::Button>("bPaste").enabled());

    click("bCopy");
    // With no line selected, Insert, Remove and Move must change nothing.
    box().userSetText("0");
    list().focus();
    before = snapshot();
    for (const char* b : {"bInsert", "bRemove", "bMove"}) click(b);
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(AirGroupsTest, BrowsingEveryGroupSavesTheSameFiles) {
    // No group aboard ship none: showing such a group stores it at no place.
    for (int g = 0; g < G::Rows; ++g)
        if (place(g) == ShipLocationBase) groups().set(G::Location, g, 0);
    // Shows every listed group one after another.
    expectBrowsingSavesTheSameFiles([&] {
        for (int row = 1; row < G::Rows; ++row) select(row);
    });
}

// Renders the main window to PNG twice: once with group 12 at base 12 and once with group 13
// aboard ship 12. The file-size check (over 1000 bytes) is a rough sign that a real picture was
// written.
TEST_F(AirGroupsTest, PanelIsTidyAndRendersInBothModes) {
    expectTidyPanel("AirGroupsPanel");
    groups().set(G::Location, 12, 12);
    groups().set(G::Location, 13, 4012);
    main().show();
    for (auto [row, mode] : {std::pair{12, "base"}, std::pair{13, "ship"}}) {
        select(row);
        const std::string path = pngPath(std::string("airgroups-") + mode);
        // renderToPng creates an offscreen QApplication and a renderer when none exists.
        ASSERT_TRUE(ui::renderToPng(main(), path)) << path;
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
    }
}

}  // namespace
}  // namespace vesk::apptest
