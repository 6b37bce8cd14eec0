// The ships screen driven through its controls: fill and show with the place
// mode and its tidying, the air groups aboard, the fields, the location and
// captain pairs, the class choice, the weapon slots on both pages, and the
// record operations with fleets (block heads) and the air groups aboard.
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "app_fixture.h"
#include "data/layouts.h"
#include "data/numtext.h"
#include "data/slot_files.h"
#include "ui/qt/qt_renderer.h"

namespace vesk::apptest {
namespace {

using S = ShipTable;
using G = AirGroupTable;
using L = LocationTable;
using C = ShipClassTable;

// Every test starts on the ships screen over a loaded slot. The helpers look controls up by name,
// so the tests read like a user's clicks.
class ShipsTest : public AppTest {
protected:
    void SetUp() override {
        loadSlot();
        showScreen("bShips");
    }
    ui::Edit& edit(const std::string& name) { return find<ui::Edit>(name); }
    ui::ComboBox& combo(const std::string& name) { return find<ui::ComboBox>(name); }
    ui::RadioButton& radio(const std::string& name) { return find<ui::RadioButton>(name); }
    std::string label(const std::string& name) { return find<ui::Label>(name).caption(); }
    void nextPage() { find<ui::Button>("bPage").click(); }
    void click(const char* button) { find<ui::Button>(button).click(); }
    Table& ships() { return st.db.ship; }
    Table& groups() { return st.db.airGroup; }
    // A ship with a class, a name and a base, so that its show is plain.
    void plainShip(int row, const char* name = "Plain") {
        ships().setName(row, name);
        // Task force 0 puts the ship in base mode. Base 25 is a row the location list has an item
        // for.
        ships().set(S::ClassIndex, row, 5);
        ships().set(S::TaskForce, row, 0);
        ships().set(S::BaseLocation, row, 25);
    }
    // No air group aboard ship `row` (nor aboard any ship past 9000).
    void nobodyAboard(int row) {
        for (int g = 0; g < G::Rows; ++g) {
            const std::int64_t v = groups().get(G::Location, g);
            // An air group's Location of ShipLocationBase + n means it is aboard ship n. Clearing
            // also every value past ShipLocationBase + 9000 leaves only the groups a test puts
            // aboard itself.
            if (v == ShipLocationBase + row || v > ShipLocationBase + 9000) groups().set(G::Location, g, 0);
        }
    }
    // Compares every table with `expected`, naming the first table that differs.
    void expectTables(const Database& expected) {
        // Raw bytes are compared table by table in FileOrder. The streamed layout name tells which
        // table differs.
        for (Kind k : FileOrder)
            EXPECT_TRUE(std::ranges::equal(st.db.table(k).bytes(), expected.table(k).bytes()))
                << std::string(layoutOf(k).name);
    }
};

// The list has one line per ship row 1..9999, at index row - 1. "%03d" only pads, so row 5000
// gives "5000- ", and "%.20s" cuts names to 20 characters. Paste starts disabled because nothing
// has been copied yet.
TEST_F(ShipsTest, FillListsTheShipsAndBuildsEveryListOnce) {
    EXPECT_EQ(st.CurrentScreen, ShipsScreen);
    EXPECT_EQ(label("ScreenLabel"), "Ships");
    EXPECT_TRUE(find<ui::Panel>("ShipsPanel").isShowing());
    EXPECT_TRUE(find<ui::Panel>("WeaponsPanel").isShowing());
    ASSERT_EQ(list().count(), 9999);
    for (int row : {1, 2, 5000, 9999}) EXPECT_EQ(list().line(row - 1), format("%03d- %.20s", row, ships().name(row).c_str()));
    EXPECT_EQ(list().itemIndex(), 0);
    EXPECT_EQ(box().text(), "001");
    EXPECT_FALSE(find<ui::Button>("bPaste").enabled());

    struct ListCase {
        const char* list;
        int count;
        std::vector<std::pair<int, std::string>> items;
    };
    const ListCase lists[] = {
        {"s_cNat", 20, {{0, "000- none"}, {4, "004- US Navy"}, {15, "015- Commonwealth"}, {19, "019- N19"}}},
        {"s_Type", 2000, {{0, "000 - None"}, {7, format("007- %.20s", st.db.shipClass.name(7).c_str())},
                          {1999, format("1999- %.20s", st.db.shipClass.name(1999).c_str())}}},
        {"s_cCaptain", 20000, {{0, "Random"}, {19999, format("19999- %.20s", st.db.leader.name(19999).c_str())}}},
    };
    for (const ListCase& l : lists) {
        SCOPED_TRACE(l.list);
        ASSERT_EQ(combo(l.list).count(), l.count);
        for (const auto& [i, text] : l.items) EXPECT_EQ(combo(l.list).item(i), text);
    }
    EXPECT_EQ(combo("s_cLocation").count(), 4000);
    EXPECT_EQ(combo("s_cLocation").item(0), "Delayed");

    EXPECT_TRUE(find<ui::Button>("bPage").enabled());
    // Each page has ten slot rows, and every facing list offers ten choices.
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        for (const char* family : {"w_DN", "w_NW", "w_D", "w_Turrets", "w_Ammo", "w_Armor"})
            EXPECT_TRUE(edit(family + std::to_string(k)).enabled()) << family;
        EXPECT_EQ(combo("w_Facing" + std::to_string(k)).count(), 10);
    }

    // Showing a ship swaps the place list, never rebuilds one.
    const auto captains = combo("s_cCaptain").items(), classes = combo("s_Type").items();
    // items() hands back a shared list object, so the equality checks below compare identity, not
    // text.
    const auto bases = combo("s_cLocation").items();
    ships().set(S::TaskForce, 40, 3);
    select(40);
    const auto taskForces = combo("s_cLocation").items();
    // Task force 3 puts row 40 in task-force mode. The location list becomes the task-force list,
    // whose item 3999 is "Task Force - 3999".
    EXPECT_EQ(taskForces->at(3999), "Task Force - 3999");
    select(41);
    select(40);
    // Going back to ship 40 reuses the same task-force list object, not a rebuilt copy.
    EXPECT_EQ(combo("s_cLocation").items(), taskForces);
    ships().set(S::TaskForce, 42, 0);
    select(42);
    EXPECT_EQ(combo("s_cLocation").items(), bases);
    EXPECT_EQ(combo("s_cCaptain").items(), captains);
    EXPECT_EQ(combo("s_Type").items(), classes);
    // Only a new fill builds the leaders' list again, so the object differs from the one kept
    // above.
    showScreen("bShips");
    EXPECT_NE(combo("s_cCaptain").items(), captains) << "the next fill rebuilds the leaders";
}

// An edit shows the raw number, padded to three digits when small ("007" but "25000"). A list with
// no item for the value, such as captain 25000, class 2000 or -3, nationality 20, or base 4500 or
// -2, shows index -1 instead of clamping.
TEST_F(ShipsTest, ShowWritesEveryFieldInItsFormatAndValuesWithoutAnItemShowNone) {
    struct Case {
        const Column* column;
        std::int64_t value;
        const char* control;
        // Each case checks either the edit's text, when text is set, or the list's itemIndex.
        const char* text;  // for an edit; nullptr for a list
        int item;          // for a list
    };
    const Case cases[] = {
        {&S::Fuel, 65535, "s_Fuel", "65535", 0},
        {&S::ExpNight, 200, "s_expNight", "200", 0},
        {&S::ExpDay, 7, "s_expDay", "7", 0},
        {&S::Damage, -5, "s_Damage", "-5", 0},
        {&S::Fires, 12, "s_Fires", "12", 0},
        {&S::Flooding, -32768, "s_Flooding", "-32768", 0},
        {&S::Delay, -1, "s_Delay", "-1", 0},
        {&S::Sunk, 100000, "s_Sunk", "100000", 0},
        {&S::Captain, 7, "s_tCaptain", "007", 0},
        {&S::Captain, 7, "s_cCaptain", nullptr, 7},
        {&S::Captain, 25000, "s_tCaptain", "25000", 0},
        {&S::Captain, 25000, "s_cCaptain", nullptr, -1},
        {&S::ClassIndex, 1999, "s_Type", nullptr, 1999},
        {&S::ClassIndex, 2000, "s_Type", nullptr, -1},
        {&S::ClassIndex, -3, "s_Type", nullptr, -1},
        {&S::Nationality, 19, "s_cNat", nullptr, 19},
        {&S::Nationality, 20, "s_cNat", nullptr, -1},
        {&S::BaseLocation, 3999, "s_tLocation", "3999", 0},
        {&S::BaseLocation, 4500, "s_tLocation", "4500", 0},
        {&S::BaseLocation, 4500, "s_cLocation", nullptr, -1},
        {&S::BaseLocation, -2, "s_cLocation", nullptr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.control << " " << c.value);
        plainShip(12);
        ships().set(*c.column, 12, c.value);
        // The snapshot and the cleared flag together prove that showing a ship neither writes a
        // column nor counts as an unsaved edit.
        const auto before = snapshot();
        st.UnsavedChanges = false;
        select(12);
        if (c.text)
            EXPECT_EQ(edit(c.control).text(), c.text);
        else
            EXPECT_EQ(combo(c.control).itemIndex(), c.item);
        EXPECT_TRUE(snapshot() == before) << "showing stores nothing";
        EXPECT_FALSE(st.UnsavedChanges);
        // Leaving row 12 forces the next select(12) to show the ship again.
        select(13);
    }
    ships().setName(12, "Yamato");
    select(12);
    EXPECT_EQ(edit("tShipName").text(), "Yamato");
    EXPECT_EQ(box().text(), "012");
}

// A positive task force selects task-force mode and empties a stale base. A negative task force
// falls back to base mode and is set to 0. Base 4000 differs between paths: a show empties it,
// while the fill keeps it and the list has no item (-1).
TEST_F(ShipsTest, PlaceModeFollowsTheTaskForceAndTidiesTheOtherColumn) {
    struct Case {
        const char* what;
        int base, taskForce;
        bool byFill;
        bool tfMode;
        const char* text;
        int item;
        int baseAfter, taskForceAfter;
    };
    const Case cases[] = {
        {"task force with a stale base", 7, 12, false, true, "012", 12, 0, 12},
        {"the same by the fill", 7, 12, true, true, "012", 12, 0, 12},
        {"negative task force", 25, -1, false, false, "025", 25, 25, 0},
        {"negative task force by the fill", 25, -1, true, false, "025", 25, 25, 0},
        {"base 4000 by a show", 4000, 0, false, false, "000", 0, 0, 0},
        {"base 4000 by the fill", 4000, 0, true, false, "4000", -1, 4000, 0},
        {"task force and base 4000", 4000, 3, false, true, "003", 3, 0, 3},
        {"delayed", 0, 0, false, false, "000", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ships().set(S::BaseLocation, 30, c.base);
        ships().set(S::TaskForce, 30, c.taskForce);
        st.UnsavedChanges = false;
        if (c.byFill) {
            // Selecting may already tidy row 30, so the raw values are written again before the
            // fill reads them.
            select(30);  // the list line; then the fill shows it again
            ships().set(S::BaseLocation, 30, c.base);
            ships().set(S::TaskForce, 30, c.taskForce);
            showScreen("bShips");
        } else {
            select(30);
        }
        EXPECT_EQ(radio("s_TF").checked(), c.tfMode);
        EXPECT_EQ(radio("s_Base").checked(), !c.tfMode);
        EXPECT_EQ(edit("s_tLocation").text(), c.text);
        EXPECT_EQ(combo("s_cLocation").itemIndex(), c.item);
        // Item 1 tells which of the two place lists is loaded.
        EXPECT_EQ(combo("s_cLocation").item(1), c.tfMode ? "Task Force - 1" : format("001- %.20s", st.db.location.name(1).c_str()));
        EXPECT_EQ(ships().get(S::BaseLocation, 30), c.baseAfter);
        EXPECT_EQ(ships().get(S::TaskForce, 30), c.taskForceAfter);
        // Tidying writes columns but must not mark the slot as changed.
        EXPECT_FALSE(st.UnsavedChanges) << "tidying is no user edit";
        select(31);
    }
}

TEST_F(ShipsTest, GroupsAboardShowTheFirstFourByRowWithTheirAircraft) {
    nobodyAboard(50);
    // Groups 10, 11, 12 and 700 are the four lowest rows aboard, so they are shown in that order,
    // and 2990 and 2999 are left out.
    const int aboard[] = {2990, 10, 700, 11, 2999, 12};  // six groups, out of row order
    for (int i = 0; i < 6; ++i) {
        const int g = aboard[i];
        groups().set(G::Location, g, ShipLocationBase + 50);
        groups().setName(g, format("Group %d", g));
        groups().set(G::Ready, g, 255);
        groups().set(G::Damaged, g, i);
        groups().set(G::AircraftType, g, 7);
    }
    groups().set(G::AircraftType, 11, 252);  // no aircraft of the table
    groups().set(G::Ready, 12, 3);
    groups().set(G::Damaged, 12, 2);
    // Group row 0 is placed aboard too, to show it is never listed.
    groups().set(G::Location, 0, ShipLocationBase + 50);  // row 0 is no group
    const std::string type7 = st.db.aircraft.name(7);
    select(50);
    // The count is Ready + Damaged. Group 10 (i = 1) gives 255 + 1 = 256, group 700 (i = 2) gives
    // 257, group 11 (i = 3) gives 258, and group 12 gives 3 + 2 = 5. Type 252 has no aircraft
    // name, so only "258 " remains.
    const std::pair<std::string, std::string> expected[] = {
        {"Group 10", format("256 %s", type7.c_str())},
        {"Group 11", "258 "},
        {"Group 12", format("5 %s", type7.c_str())},
        {"Group 700", format("257 %s", type7.c_str())},
    };
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(label("s_G" + std::to_string(k + 1)), expected[k].first) << k;
        EXPECT_EQ(label("s_N" + std::to_string(k + 1)), expected[k].second) << k;
    }

    nobodyAboard(51);
    select(51);
    // With nobody aboard, the first pair reads "None" and the other three are emptied.
    EXPECT_EQ(label("s_G1"), "None");
    EXPECT_EQ(label("s_N1"), "None");
    for (int k = 2; k <= 4; ++k) {
        EXPECT_EQ(label("s_G" + std::to_string(k)), "") << k;
        EXPECT_EQ(label("s_N" + std::to_string(k)), "") << k;
    }

    // With no line selected the groups aboard "no ship" (4000) are listed.
    nobodyAboard(0);
    // Location ShipLocationBase + 0 is where a group shows up when the box holds 0 and no line is
    // selected.
    groups().set(G::Location, 33, ShipLocationBase);
    groups().setName(33, "Nowhere");
    box().userSetText("0");
    EXPECT_EQ(label("s_G1"), "Nowhere");
}

// Tab walks the panel in its own order, not the order its columns are laid
// out in; Shift+Tab walks it back. What lies before and after the panel is
// reached as from any other panel.
TEST_F(ShipsTest, TabWalksThePanelInItsOwnOrderAndShiftTabWalksItBack) {
    // This is the expected focus order through the ships panel, starting at the name box.
    const std::vector<std::string> panel{
        "tShipName", "s_Type",    "s_tCaptain",  "s_Flooding", "s_expNight", "s_expDay",
        "s_Fires",   "s_Damage",  "s_Fuel",      "s_Delay",    "s_tLocation", "s_cCaptain",
        "s_cLocation", "s_Base",  "s_TF",        "s_Sunk",     "s_cNat"};
    const auto before = snapshot();
    // Forward presses Tab on the active control, and backward calls selectNext with false. Each
    // walk takes panel.size() steps, so it ends one control past the panel.
    auto walk = [&](const std::string& from, bool forward) {
        find<ui::Control>(from).focus();
        std::vector<std::string> names;
        for (std::size_t i = 0; i < panel.size(); ++i) {
            ui::Control& at = *main().activeControl();
            if (forward)
                at.pressKey(ui::Key::Tab);
            else
                main().selectNext(&at, false);
            names.push_back(main().activeControl()->name());
        }
        return names;
    };
    // Forward from the name box visits the rest of the panel in order, then the first screen
    // button.
    std::vector<std::string> forward(panel.begin() + 1, panel.end());
    forward.push_back("bDevice");  // the screen buttons follow the record panels
    EXPECT_EQ(walk("tShipName", true), forward);
    // Backward from s_cNat visits the panel reversed, then leaves it at the weapons panel's last
    // box.
    std::vector<std::string> back(panel.rbegin() + 1, panel.rend());
    back.push_back("w_Armor10");  // the weapons panel's last box precedes them
    EXPECT_EQ(walk("s_cNat", false), back);
    EXPECT_TRUE(snapshot() == before) << "walking the panel stores nothing";
}

// Each box wraps to its column's width. 70000 - 65536 = 4464 (16 bits unsigned), -5 + 256 = 251 (8
// bits unsigned), and 2^32 + 1 = 4294967297 stores 1 (32 bits). Damage and Delay keep their sign,
// "7x" keeps its leading 7, an empty box stores 0, and the day box accepts only two characters.
TEST_F(ShipsTest, FieldsStoreTheirColumnWidth) {
    plainShip(12);
    select(12);
    struct Case {
        const char* control;
        const Column* column;
        const char* typed;
        std::int64_t stored;
        const char* shown;  // after the ship is shown again
    };
    const Case cases[] = {
        {"s_Fuel", &S::Fuel, "70000", 4464, "4464"},
        {"s_Fuel", &S::Fuel, "", 0, "0"},
        {"s_expNight", &S::ExpNight, "-5", 251, "251"},
        {"s_expDay", &S::ExpDay, "123", 12, "12"},  // two characters can be typed
        {"s_Damage", &S::Damage, "-9", -9, "-9"},
        {"s_Fires", &S::Fires, "7x", 7, "7"},
        {"s_Flooding", &S::Flooding, "99", 99, "99"},
        {"s_Delay", &S::Delay, "-70000", -70000, "-70000"},
        {"s_Sunk", &S::Sunk, "4294967297", 1, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        edit(c.control).userSetText(c.typed);
        EXPECT_EQ(ships().get(*c.column, 12), c.stored);
        // Showing the ship again proves the stored value, not the typed text, is what is
        // displayed.
        select(13);
        select(12);
        EXPECT_EQ(edit(c.control).text(), c.shown);
    }
    edit("tShipName").userSetText("Musashi");
    EXPECT_EQ(ships().name(12), "Musashi");
    // A name change refreshes its list line at once.
    EXPECT_EQ(list().line(11), "012- Musashi");
    combo("s_cNat").pick(9);
    EXPECT_EQ(ships().get(S::Nationality, 12), 9);
}

// The box clamps to 0..3999 and rewrites its text, for example 4500 to 3999 and -3 to 0. It stores
// only into the column of the mode the show chose.
TEST_F(ShipsTest, LocationBoxClampsAndStoresIntoTheColumnOfTheMode) {
    struct Case {
        const char* what;
        int taskForce;  // before the show: decides the mode
        const char* typed;
        const char* text;
        int stored;
    };
    const Case cases[] = {
        {"base, above", 0, "4500", "3999", 3999}, {"base, below", 0, "-3", "0", 0},
        {"base", 0, "17", "17", 17},              {"task force", 5, "12", "12", 12},
        {"task force, above", 5, "4000", "3999", 3999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plainShip(12);
        ships().set(S::TaskForce, 12, c.taskForce);
        select(12);
        // The other column gets 9 after the show, so its survival proves typing leaves it alone.
        ships().set(c.taskForce ? S::BaseLocation : S::TaskForce, 12, 9);  // a typed number leaves it alone
        edit("s_tLocation").userSetText(c.typed);
        EXPECT_EQ(edit("s_tLocation").text(), c.text);
        EXPECT_EQ(combo("s_cLocation").itemIndex(), c.stored);
        EXPECT_EQ(ships().get(c.taskForce ? S::TaskForce : S::BaseLocation, 12), c.stored);
        EXPECT_EQ(ships().get(c.taskForce ? S::BaseLocation : S::TaskForce, 12), 9);
        select(13);
    }
}

// Clicking the other mode empties the column being left at once and marks the slot changed. The
// list switches, and the box and list show 0.
TEST_F(ShipsTest, ModeButtonsSwitchTheListAndEmptyTheColumnOfTheModeLeft) {
    plainShip(12);
    select(12);
    st.UnsavedChanges = false;
    radio("s_TF").click();
    EXPECT_EQ(ships().get(S::BaseLocation, 12), 0) << "at once";
    EXPECT_TRUE(st.UnsavedChanges);
    EXPECT_EQ(combo("s_cLocation").item(1), "Task Force - 1");
    EXPECT_EQ(combo("s_cLocation").itemIndex(), 0);
    EXPECT_EQ(edit("s_tLocation").text(), "000");

    combo("s_cLocation").pick(12);
    EXPECT_EQ(ships().get(S::TaskForce, 12), 12);
    EXPECT_EQ(edit("s_tLocation").text(), "012");
    // Clicking the mode already checked changes nothing, so the task force chosen just before
    // survives.
    radio("s_TF").click();  // the mode already shown: nothing
    EXPECT_EQ(ships().get(S::TaskForce, 12), 12);

    radio("s_Base").click();
    EXPECT_EQ(ships().get(S::TaskForce, 12), 0);
    EXPECT_EQ(combo("s_cLocation").item(1), format("001- %.20s", st.db.location.name(1).c_str()));
    EXPECT_EQ(edit("s_tLocation").text(), "000");
}

// Picking a place stores the mode's column and empties the other. "Delayed" (item 0) empties both,
// so the next show falls back to base mode.
TEST_F(ShipsTest, PlaceChoiceStoresTheModeColumnAndEmptiesTheOther) {
    plainShip(12);
    ships().set(S::TaskForce, 12, 4);
    select(12);
    // Even the base value 9, which a show would have tidied away, is cleared by the pick.
    ships().set(S::BaseLocation, 12, 9);  // even a value the show would have emptied
    Database expected = st.db;
    expected.ship.set(S::TaskForce, 12, 0);
    expected.ship.set(S::BaseLocation, 12, 0);
    st.UnsavedChanges = false;
    combo("s_cLocation").pick(0);  // "Delayed"
    expectTables(expected);
    EXPECT_TRUE(st.UnsavedChanges);
    EXPECT_EQ(edit("s_tLocation").text(), "000");
    select(13);
    select(12);
    EXPECT_TRUE(radio("s_Base").checked()) << "delayed ships show at a base";

    combo("s_cLocation").pick(25);
    expected.ship.set(S::BaseLocation, 12, 25);
    expectTables(expected);
}

// Leader 77 commands air group 5, location 300 and ship 40.
class ShipsCaptainTest : public ShipsTest {
protected:
    // The five leaders used below are cleared from every group and location first, so the only
    // commands they hold are the ones set here.
    void SetUp() override {
        ShipsTest::SetUp();
        for (int leader : {1, 12, 123, 77, 19999}) {
            for (int g = 0; g < G::Rows; ++g)
                if (groups().get(G::Commander, g) == leader) groups().set(G::Commander, g, 0);
            for (int l = 0; l < L::Rows; ++l)
                if (st.db.location.get(L::Leader, l) == leader) st.db.location.set(L::Leader, l, 0);
        }
        groups().set(G::Commander, 5, 77);
        st.db.location.set(L::Leader, 300, 77);
        ships().set(S::Captain, 40, 77);
        plainShip(12);
        // Ship 12 starts with no captain and is shown before each test.
        ships().set(S::Captain, 12, 0);
        select(12);
    }
    // Leader `leader` commands group 6 + i and location 301 + i.
    void commands(int leader, int i) {
        groups().set(G::Commander, 6 + i, leader);
        st.db.location.set(L::Leader, 301 + i, leader);
    }
    // `expected` with the leader taken from every group and location.
    static void taken(Database& expected, int leader) {
        for (int g = 0; g < G::Rows; ++g)
            if (expected.airGroup.get(G::Commander, g) == leader) expected.airGroup.set(G::Commander, g, 0);
        for (int l = 0; l < L::Rows; ++l)
            if (expected.location.get(L::Leader, l) == leader) expected.location.set(L::Leader, l, 0);
    }
};

// Picking a captain takes him from every air group and location but leaves ship 40 commanded by
// him. The second round restores his commands and checks that the same pick takes them again.
TEST_F(ShipsCaptainTest, ChosenCaptainIsTakenFromGroupsAndLocationsButNotOtherShips) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first choice" : "the same choice again");
        groups().set(G::Commander, 5, 77);
        st.db.location.set(L::Leader, 300, 77);
        Database expected = st.db;
        expected.ship.set(S::Captain, 12, 77);
        taken(expected, 77);
        combo("s_cCaptain").pick(77);
        expectTables(expected);
        EXPECT_EQ(edit("s_tCaptain").text(), "077");
        EXPECT_EQ(ships().get(S::Captain, 40), 77) << "another ship keeps him";
    }
}

// Each change of the box stores the captain at once, clamped (25000 becomes 19999), and the list
// follows. Groups and locations are only cleared on commit, by Enter or by focus leaving. Leaders
// 1 and 12, prefixes of "123", keep groups 6 and 7, while 123 loses group 8 and location 303.
TEST_F(ShipsCaptainTest, TypedCaptainIsStoredAtEachChangeAndTakenOnceWhenCommitted) {
    commands(1, 0);
    commands(12, 1);
    commands(123, 2);
    ui::Edit& captain = edit("s_tCaptain");
    struct Case {
        const char* what;
        const char* typed;
        int stored;
        const char* text;
        bool byEnter;
    };
    const Case cases[] = {
        {"prefixes, then Enter", "123", 123, "123", true},
        {"leaving the box", "77", 77, "77", false},
        {"clamped", "25000", 19999, "19999", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Database before = st.db;
        captain.focus();
        captain.userSetText(c.typed);
        EXPECT_EQ(ships().get(S::Captain, 12), c.stored);
        // While typing, the box keeps the text as typed ("77", not "077").
        EXPECT_EQ(captain.text(), c.text);
        EXPECT_EQ(combo("s_cCaptain").itemIndex(), c.stored);
        // Nothing is taken while typing.
        EXPECT_TRUE(std::ranges::equal(st.db.airGroup.bytes(), before.airGroup.bytes()));
        EXPECT_TRUE(std::ranges::equal(st.db.location.bytes(), before.location.bytes()));
        Database expected = st.db;
        taken(expected, c.stored);
        if (c.byEnter)
            captain.pressKey(ui::Key::Enter);
        else
            edit("s_Fuel").focus();
        expectTables(expected);
    }
    EXPECT_EQ(groups().get(G::Commander, 6), 1) << "the prefixes keep their commands";
    EXPECT_EQ(groups().get(G::Commander, 7), 12);
    EXPECT_EQ(groups().get(G::Commander, 8), 0);
    EXPECT_EQ(st.db.location.get(L::Leader, 303), 0);
}

// A menu takes no focus, and a command may show the ship again while the
// box still holds the typed number: the command commits it first, so that
// leaving the box afterwards cannot leave the leader with two commands.
TEST_F(ShipsCaptainTest, AMenuCommandCommitsATypedCaptainFirst) {
    ui::Edit& captain = edit("s_tCaptain");
    captain.focus();
    captain.userSetText("77");
    // Group 5 still has leader 77 because typing alone takes nobody.
    EXPECT_EQ(groups().get(G::Commander, 5), 77) << "not yet committed";
    // The queued Yes answers the question the Update command asks.
    messages().answerYes();
    find<ui::MenuItem>("UpdateAllShipWeapons1").click();
    EXPECT_EQ(groups().get(G::Commander, 5), 0);
    EXPECT_EQ(st.db.location.get(L::Leader, 300), 0);
    // Group 5 is given back to 77 so that focus leaving afterwards would show a second take if the
    // commit were repeated.
    groups().set(G::Commander, 5, 77);
    edit("s_Fuel").focus();
    EXPECT_EQ(groups().get(G::Commander, 5), 77) << "committed once";
    EXPECT_EQ(ships().get(S::Captain, 12), 77);
}

// Ship 12's captain is 77, who commands group 5 and location 300. Focusing, pressing Enter and
// leaving without typing must leave both in place.
TEST_F(ShipsCaptainTest, EnteringAndLeavingTheBoxWithoutTypingTakesNobody) {
    ships().set(S::Captain, 12, 77);
    select(12);
    const auto before = snapshot();
    ui::Edit& captain = edit("s_tCaptain");
    captain.focus();
    captain.pressKey(ui::Key::Enter);
    captain.focus();
    edit("s_Fuel").focus();
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(ShipsTest, ClassChoiceLoadsTheClassFuelAndSlotsButKeepsDis) {
    Table& classes = st.db.shipClass;
    for (int cls : {0, 7}) {
        // Fuel -2 - cls is kept as 16 bits, so class 7's -9 reads back as 65536 - 9 = 65527.
        classes.set(C::Fuel, cls, -2 - cls);  // the 16 bits are copied
        for (int j = 0; j < 20; ++j) {
            classes.set(C::WeaponDevice, cls, 100 + j + cls, j);
            classes.set(C::WeaponCount, cls, 1 + j, j);
            classes.set(C::WeaponFacing, cls, j % 6, j);
            classes.set(C::WeaponAmmo, cls, 40 + j, j);
            classes.set(C::WeaponTurrets, cls, j % 4, j);
            classes.set(C::WeaponArmor, cls, -j - cls, j);
        }
    }
    // Class choice copies fuel and six slot arrays over all 20 elements. WeaponDis is not among
    // them, so the ship's 2s must survive.
    auto expectLoadout = [&](Database& expected, int ship, int cls) {
        expected.ship.set(S::ClassIndex, ship, cls);
        expected.ship.set(S::Fuel, ship, classes.get(C::Fuel, cls));
        const std::pair<const Column*, const Column*> arrays[] = {
            {&S::WeaponDevice, &C::WeaponDevice}, {&S::WeaponCount, &C::WeaponCount},
            {&S::WeaponFacing, &C::WeaponFacing}, {&S::WeaponAmmo, &C::WeaponAmmo},
            {&S::WeaponArmor, &C::WeaponArmor},   {&S::WeaponTurrets, &C::WeaponTurrets}};
        for (auto [s, c] : arrays)
            for (int j = 0; j < 20; ++j) expected.ship.set(*s, ship, classes.get(*c, cls, j), j);
    };

    plainShip(12);
    for (int j = 0; j < 20; ++j) ships().set(S::WeaponDis, 12, 2, j);
    select(12);
    Database expected = st.db;
    expectLoadout(expected, 12, 7);
    st.UnsavedChanges = false;
    combo("s_Type").pick(7);
    expectTables(expected);
    EXPECT_TRUE(st.UnsavedChanges);
    EXPECT_EQ(ships().get(S::Fuel, 12), 65527);
    // Slot 1 shows element 0 of class 7, 100 + 0 + 7 = 107.
    EXPECT_EQ(edit("w_DN1").text(), "107") << "shown with its new loadout";
    EXPECT_EQ(edit("s_Fuel").text(), "65527");

    // "None" for a named ship: the list goes back and nothing is stored.
    const auto before = snapshot();
    // For a named ship, "None" is refused: the list returns to class 7 and nothing is written.
    combo("s_Type").pick(0);
    EXPECT_EQ(combo("s_Type").itemIndex(), 7);
    EXPECT_TRUE(snapshot() == before);

    // A nameless row (a fleet's head) takes class 0 with its loadout.
    ships().setName(12, "");
    select(12);
    expected = st.db;
    expectLoadout(expected, 12, 0);
    combo("s_Type").pick(0);
    expectTables(expected);
    EXPECT_EQ(combo("s_Type").itemIndex(), 0);

    // With no line selected the row before it is never read.
    box().userSetText("0");
    // Row 0 is given a name and class 3, so any read or write of it would show.
    ships().setName(0, "Zero");
    ships().set(S::ClassIndex, 0, 3);
    combo("s_Type").pick(0);
    EXPECT_EQ(combo("s_Type").itemIndex(), 3);
    EXPECT_EQ(ships().get(S::ClassIndex, 0), 3);
}

// Page 1 slot k is element k - 1, and page 2 slot k is element k + 9. For example, w_D10 shows Dis
// element 9 (59), and after nextPage w_DN10 shows device element 19 (119).
TEST_F(ShipsTest, SlotsOnBothPagesGoToTheirOwnElements) {
    plainShip(12);
    for (int j = 0; j < 20; ++j) {
        ships().set(S::WeaponDevice, 12, 100 + j, j);
        ships().set(S::WeaponCount, 12, 1 + j, j);
        ships().set(S::WeaponDis, 12, 50 + j, j);
        ships().set(S::WeaponFacing, 12, j % 6, j);
    }
    ships().set(S::WeaponCount, 12, 0, 15);  // an empty slot shows no facing
    select(12);
    EXPECT_EQ(edit("w_D10").text(), "59");
    nextPage();
    EXPECT_EQ(label("w_L1"), "Wpn 11");
    EXPECT_EQ(find<ui::Button>("bPage").caption(), "11-20");
    EXPECT_EQ(edit("w_DN10").text(), "119");
    EXPECT_EQ(edit("w_D1").text(), "60");
    // Slot 6 of page 2 is element 15, whose count is 0, so its facing list shows no item.
    EXPECT_EQ(combo("w_Facing6").itemIndex(), -1);
    EXPECT_EQ(combo("w_Facing5").itemIndex(), 14 % 6);

    Database expected = st.db;
    edit("w_NW3").userSetText("5");
    expected.ship.set(S::WeaponCount, 12, 5, 12);
    // On page 2, w_D4 is element 13. -1 stored in 8 bits becomes 255, and 70000 in the armor
    // column becomes 4464.
    edit("w_D4").userSetText("-1");
    expected.ship.set(S::WeaponDis, 12, 255, 13);
    edit("w_Armor4").userSetText("70000");
    expected.ship.set(S::WeaponArmor, 12, 4464, 13);
    // 300 is stored as 300 - 256 = 44 in element 11. The box keeps the typed "300" while the
    // device list moves to item 44.
    edit("w_DN2").userSetText("300");
    expected.ship.set(S::WeaponDevice, 12, 44, 11);
    // Picking in the device list writes element 10 and updates the number box to "017".
    combo("w_DC1").pick(17);
    expected.ship.set(S::WeaponDevice, 12, 17, 10);
    combo("w_Facing10").pick(3);
    expected.ship.set(S::WeaponFacing, 12, 3, 19);
    expectTables(expected);
    EXPECT_EQ(edit("w_DN1").text(), "017");
    EXPECT_EQ(combo("w_DC2").itemIndex(), 44);
    EXPECT_EQ(edit("w_DN2").text(), "300");

    // The second click turns back to page 1, so w_D1 is element 0 again.
    nextPage();
    edit("w_D1").userSetText("9");
    expected.ship.set(S::WeaponDis, 12, 9, 0);
    expectTables(expected);
}

// ---- record operations ---------------------------------------------------------

// Ships 1 to 9989 named ships with a class; the last ten blank; air groups
// aboard ship s (g = 2s for s below 1500) and nobody else aboard.
class ShipsRecordOpsTest : public ShipsTest {
protected:
    // Ships 1..9989 get names and class 5, rows 9990..9999 are blank in every column, and no row
    // is a head. Each even group g > 0 sits aboard ship g / 2, so aboard(s) tracks where ship s
    // went. A group set to 0 reads -ShipLocationBase.
    void SetUp() override {
        ShipsTest::SetUp();
        for (int s = 1; s < S::Rows; ++s) {
            const bool blank = s >= 9990;
            ships().setName(s, blank ? "" : format("Ship %d", s).c_str());
            ships().set(S::ClassIndex, s, blank ? 0 : 5);
            ships().set(S::BlockCount, s, 0);
            if (blank)
                for (const Column* c : {&S::Fuel, &S::BaseLocation, &S::TaskForce, &S::Captain, &S::Nationality,
                                        &S::ExpNight, &S::ExpDay, &S::Sunk, &S::Delay, &S::Fires, &S::Damage,
                                        &S::Flooding})
                    ships().set(*c, s, 0);
            if (blank)
                for (const Column* c : {&S::WeaponDevice, &S::WeaponCount, &S::WeaponFacing, &S::WeaponAmmo,
                                        &S::WeaponTurrets, &S::WeaponArmor, &S::WeaponDis})
                    for (int j = 0; j < 20; ++j) ships().set(*c, s, 0, j);
        }
        for (int g = 0; g < G::Rows; ++g) groups().set(G::Location, g, g % 2 == 0 && g > 0 ? ShipLocationBase + g / 2 : 0);
        showScreen("bShips");
    }
    // Class 0 with a BlockCount makes row a fleet head whose block is the next count rows.
    void head(int row, int count) {
        ships().set(S::ClassIndex, row, 0);
        ships().set(S::BlockCount, row, count);
    }
    // The ship that group 2s was aboard: where it is now.
    std::int64_t aboard(int s) { return groups().get(G::Location, 2 * s) - ShipLocationBase; }
};

// A head with count 2 takes 3 rows, while count 0 or a negative count takes only the head. Insert
// shifts the rows down by that amount and groups aboard follow. The selection stays on the new
// blank row, so the name box is empty.
TEST_F(ShipsRecordOpsTest, InsertAndRemoveTakeAHeadWithItsBlock) {
    struct Case {
        int count;
        int rows;  // rows taken: the head and its block
    };
    const Case cases[] = {{2, 3}, {0, 1}, {-4, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        head(100, c.count);
        select(100);
        click("bInsert");
        EXPECT_EQ(ships().name(100 + c.rows), "Ship 100");
        EXPECT_EQ(ships().get(S::BlockCount, 100 + c.rows), 0);
        EXPECT_EQ(aboard(101), 101 + c.rows);
        EXPECT_EQ(list().itemIndex(), 99) << "the selection stays";
        EXPECT_EQ(edit("tShipName").text(), "");
        EXPECT_EQ(list().line(99 + c.rows), format("%03d- Ship 100", 100 + c.rows));

        // Remove the blank rows again, then the head with its block.
        for (int k = 0; k < c.rows; ++k) click("bRemove");
        EXPECT_EQ(ships().name(100), "Ship 100");
        // The head's count is set again before Remove so that Remove takes the block.
        head(100, c.count);
        click("bRemove");
        EXPECT_EQ(ships().name(100), format("Ship %d", 100 + c.rows));
        // Groups aboard removed rows are set to location 0, and groups aboard later ships shift up
        // by the rows removed.
        EXPECT_EQ(aboard(100), -ShipLocationBase) << "aboard the removed head: nowhere";
        if (c.rows > 1) {
            EXPECT_EQ(aboard(101), -ShipLocationBase);
        }
        EXPECT_EQ(aboard(100 + c.rows), 100);
        EXPECT_EQ(edit("tShipName").text(), format("Ship %d", 100 + c.rows));
        // The fixture is rebuilt so each case starts from the same tables.
        SetUp();
    }
}

TEST_F(ShipsRecordOpsTest, RemovingAHeadWithTheLargestCountBlanksTheTableInOneShift) {
    // 32767 reaches past the last row, so one shift blanks everything from row 20 on while row 19
    // and its group stay.
    head(20, 32767);
    select(20);
    click("bRemove");
    for (int s : {20, 21, 5000, 9999}) EXPECT_EQ(ships().name(s), "") << s;
    EXPECT_EQ(ships().name(19), "Ship 19");
    EXPECT_EQ(aboard(19), 19);
    EXPECT_EQ(aboard(20), -ShipLocationBase);
    EXPECT_EQ(aboard(1499), -ShipLocationBase);
    EXPECT_EQ(list().line(19), "020- ");
}

// Inserting three rows at head 100 would push the named row 9997 past 9999. The insert is refused,
// nothing changes, and the message names the row in "9997- Last" form.
TEST_F(ShipsRecordOpsTest, InsertThatWouldPushOffAShipIsRefusedWithAMessage) {
    head(100, 2);
    ships().setName(9997, "Last");
    select(100);
    const auto before = snapshot();
    click("bInsert");
    EXPECT_TRUE(snapshot() == before);
    ASSERT_FALSE(messages().shown().empty());
    EXPECT_EQ(messages().last().caption, "Insert Error [99]");
    EXPECT_NE(messages().last().text.find("9997- Last"), std::string::npos);

    // With 9996 now the last named row, the insert fits and shifts it by three to 9999.
    ships().setName(9997, "");
    ships().setName(9996, "Stays");
    click("bInsert");
    EXPECT_EQ(ships().name(9999), "Stays");
}

// Paste copies the copied row's columns, count included, but no block rows and no groups.
TEST_F(ShipsRecordOpsTest, CopyPasteAndMoveOfSingleShipsAndBlocks) {
    // Copy and Paste: no block rule, no group moves.
    head(100, 2);
    select(100);
    click("bCopy");
    EXPECT_TRUE(find<ui::Button>("bPaste").enabled());
    select(400);
    click("bPaste");
    EXPECT_EQ(ships().name(400), "Ship 100");
    EXPECT_EQ(ships().get(S::BlockCount, 400), 2);
    EXPECT_EQ(ships().name(401), "Ship 401");
    EXPECT_EQ(aboard(100), 100);
    EXPECT_TRUE(find<ui::Button>("bMove").enabled());

    // Move of the block, after an Insert before it.
    select(50);
    // The insert at 50 shifts the copied head to 101, and the copy follows it.
    click("bInsert");
    select(300);
    // Move carries the head and its two block rows to 300..302, blanks rows 101..103 and moves
    // their groups along. Afterward Paste and Move are disabled and the new rows are shown.
    click("bMove");
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(ships().name(300 + i), format("Ship %d", 100 + i)) << i;
        EXPECT_EQ(ships().name(101 + i), "") << i;
        EXPECT_EQ(aboard(100 + i), 300 + i) << i;
    }
    EXPECT_EQ(ships().get(S::BlockCount, 300), 0);
    EXPECT_FALSE(find<ui::Button>("bPaste").enabled());
    EXPECT_FALSE(find<ui::Button>("bMove").enabled());
    EXPECT_EQ(list().itemIndex(), 299);
    EXPECT_EQ(edit("tShipName").text(), "Ship 100");
    EXPECT_EQ(list().line(300), "301- Ship 101");

    // A single ship.
    select(40);
    click("bCopy");
    select(70);
    click("bMove");
    // A single ship's move blanks every column of its old row, nationality included, and takes its
    // group along.
    EXPECT_EQ(ships().name(70), "Ship 40");
    EXPECT_EQ(ships().name(40), "");
    EXPECT_EQ(ships().get(S::Nationality, 40), 0);
    EXPECT_EQ(aboard(40), 70);

    // Onto itself: nothing changes, the copy is emptied.
    select(80);
    click("bCopy");
    const auto before = snapshot();
    // Moving a row onto itself writes nothing but still empties the copy, which disables Move.
    click("bMove");
    EXPECT_TRUE(snapshot() == before);
    EXPECT_FALSE(find<ui::Button>("bMove").enabled());
}

TEST_F(ShipsRecordOpsTest, MoveByACopyWhoseRowWasRemovedActsAsPaste) {
    head(100, 2);
    select(100);
    click("bCopy");
    // Removing row 99 shifts the copied head to 99, so the second Remove at 99 deletes the copied
    // head and its block.
    select(99);
    click("bRemove");  // row 99 goes: the copy follows to 99
    select(99);
    click("bRemove");  // the copied head and its block go
    const std::string standing = ships().name(99), next = ships().name(501);
    select(500);
    // With the copied row gone, Move pastes the kept values, count 2 included, takes no block rows
    // and clears no origin row.
    click("bMove");
    EXPECT_EQ(ships().name(500), "Ship 100");
    EXPECT_EQ(ships().get(S::BlockCount, 500), 2);
    EXPECT_EQ(ships().name(501), next) << "no block rows taken";
    EXPECT_EQ(ships().name(99), standing) << "no row cleared";
    EXPECT_FALSE(find<ui::Button>("bPaste").enabled());
}

TEST_F(ShipsRecordOpsTest, WithNoLineSelectedInsertRemoveAndMoveChangeNothing) {
    select(30);
    click("bCopy");
    // Box 0 leaves no line selected (index -1), so the operations have no row to act on.
    box().userSetText("0");
    ASSERT_EQ(list().itemIndex(), -1);
    const auto before = snapshot();
    for (const char* b : {"bInsert", "bRemove", "bMove"}) click(b);
    EXPECT_TRUE(snapshot() == before);
    // Copy reads row 0, and Paste with no line writes nowhere, so the snapshot stays equal.
    click("bCopy");  // row 0
    click("bPaste");
    EXPECT_TRUE(snapshot() == before);
}

// ---- browsing and looking -------------------------------------------------------

TEST_F(ShipsTest, BrowsingEveryShipOnBothPagesSavesTheSameFiles) {
    // Every row is shown on both pages, and the fixture helper checks that saving afterwards
    // writes the same files.
    expectBrowsingSavesTheSameFiles([&] {
        for (int page = 0; page < 2; ++page) {
            for (int row = 1; row <= 9999; ++row) select(row);
            nextPage();
        }
    });
}

// Both panels are checked for tidiness. Then a carrier in task force 4 with two groups aboard is
// rendered once per weapons page, and a PNG of more than 1000 bytes stands for a real drawing.
TEST_F(ShipsTest, PanelsAreTidyAndRenderOnBothPages) {
    for (const char* panelName : {"ShipsPanel", "WeaponsPanel"}) expectTidyPanel(panelName);

    // A carrier with two groups aboard, in a task force.
    nobodyAboard(12);
    for (int g : {10, 11}) {
        groups().set(G::Location, g, ShipLocationBase + 12);
        groups().set(G::AircraftType, g, 3);
    }
    ships().set(S::TaskForce, 12, 4);
    main().show();
    select(12);
    for (int page = 1; page <= 2; ++page) {
        const std::string path = pngPath("ships-page" + std::to_string(page));
        ASSERT_TRUE(ui::renderToPng(main(), path)) << path;
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        nextPage();
    }
}

}  // namespace
}  // namespace vesk::apptest
