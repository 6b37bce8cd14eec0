// The locations screen driven through its controls on a generated slot: the
// fill and the three pages, the stationed air groups, the suffix list, the
// edits with their leader and headquarters pairs, the nearest base, the
// weapon slots, the record operations and the formation buttons.
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app_fixture.h"
#include "data/layouts.h"
#include "data/numtext.h"
#include "records/record_kinds.h"
#include "screens/screen.h"
#include "screens/air_ground/location_line.h"
#include "ui/qt/qt_renderer.h"

namespace vesk::apptest {
namespace {

using L = LocationTable;
using G = AirGroupTable;
using S = ShipTable;

// Page i is Pages[i], and the button named bPage followed by i+1 turns away from it. shownPage and
// showPageOf rely on this order.
constexpr const char* Pages[] = {"LocationsPanel", "LocationPanel2", "LocationPanel3"};

// Each test loads a slot and shows the locations screen. The helpers reach the location, air group
// and ship tables the screen writes, and the labels the checks compare.
class LocationsTest : public AppTest {
protected:
    void SetUp() override {
        loadSlot();
        showScreen("bLocations");
    }
    ui::Label& label(const std::string& name) { return find<ui::Label>(name); }
    ui::Button& button(const std::string& name) { return find<ui::Button>(name); }
    Table& loc() { return st.db.location; }
    Table& groups() { return st.db.airGroup; }
    Table& ships() { return st.db.ship; }
    // Returns the index of the first page panel that shows, or -1 when another screen hides all
    // three.
    int shownPage() {
        for (int i = 0; i < 3; ++i)
            if (find<ui::Panel>(Pages[i]).isShowing()) return i;
        return -1;
    }
    // Turns the pages with their own buttons until the one holding
    // `control` shows.
    void showPageOf(const std::string& control) {
        // Clicking the shown page's own button turns to the next page: bPage1 on page 0 shows page
        // 1, and bPage3 returns to page 0. So at most three turns reach the control's panel, and
        // the assert fails if the control sits on none.
        const ui::Panel* panel = find<ui::Control>(control).parent();
        for (int turns = 0; turns < 3 && !panel->isShowing(); ++turns)
            button(std::string("bPage") + char('1' + shownPage())).click();
        ASSERT_TRUE(panel->isShowing()) << control;
    }
    // Puts every location off the map, so that only the bases a test places
    // can be found.
    void clearMap() {
        // A location whose x is 0 counts as off the map, so the nearest-base lookup never finds
        // it.
        for (int r = 0; r < L::Rows; ++r) loc().set(L::LocX, r, 0);
    }
    void place(int row, int type, int x, int y) {
        loc().set(L::Type, row, type);
        loc().set(L::LocX, row, x);
        loc().set(L::LocY, row, y);
    }
    // No air group is stationed at any location row.
    void clearStationedGroups() {
        // ShipLocationBase + n names ship n, so every group sits aboard ship 1 and none counts at
        // a location row.
        for (int g = 0; g < G::Rows; ++g) groups().set(G::Location, g, ShipLocationBase + 1);
    }
    // Joins each of the five group labels with its count label, so one vector holds a whole group
    // page.
    std::vector<std::string> groupLines() {
        std::vector<std::string> lines;
        for (int i = 1; i <= 5; ++i)
            lines.push_back(label("l_G" + std::to_string(i)).caption() + " | " +
                            label("l_N" + std::to_string(i)).caption());
        return lines;
    }
};

// ---- fill and pages -------------------------------------------------------------

TEST_F(LocationsTest, FillListsLocationsWithUnitSizesAndFillsEveryList) {
    EXPECT_EQ(st.CurrentScreen, LocationsScreen);
    EXPECT_EQ(label("ScreenLabel").caption(), "Locations");
    EXPECT_EQ(shownPage(), 0);
    EXPECT_TRUE(find<ui::Panel>("WeaponsPanel").isShowing());
    EXPECT_TRUE(button("bFormation").isShowing());
    EXPECT_TRUE(button("bFormationAll").isShowing());
    EXPECT_EQ(button("bFormation").caption(), "Set Formation");
    EXPECT_EQ(button("bFormationAll").caption(), "Set All Formations");

    // Type 3 with suffix 33 ends the line in " AA Div". An empty name still keeps the number, the
    // dash and the spaces: "031-  ".
    loc().set(L::Type, 30, 3);
    loc().set(L::Suffix, 30, 33);
    loc().setName(31, "");
    showScreen("bLocations");
    ASSERT_EQ(list().count(), 3999);
    for (int row : {1, 30, 31, 3999}) EXPECT_EQ(list().line(row - 1), locationLine(loc(), row));
    EXPECT_EQ(list().line(29), format("030- %.20s AA Div", loc().name(30).c_str()));
    EXPECT_EQ(list().line(30), "031-  ");

    const auto& nat = combo("l_cNat");
    ASSERT_EQ(nat.count(), 20);
    // Nation items are numbered in three digits. Type labels run one past their index, so item 0
    // reads "01". The stance list ends in an empty fifth item.
    EXPECT_EQ(nat.item(0), "000- none");
    EXPECT_EQ(nat.item(15), "015- Commonwealth");
    EXPECT_EQ(nat.item(19), "019- N19");
    const auto& type = combo("l_Type");
    ASSERT_EQ(type.count(), 15);
    EXPECT_EQ(type.item(0), "01 - ---");
    EXPECT_EQ(type.item(4), "05 - headquarters");
    EXPECT_EQ(type.item(11), "12 - coastal defense unit");
    EXPECT_EQ(combo("l_stance").count(), 5);
    EXPECT_EQ(combo("l_stance").item(3), "03 - Shock Attack");
    EXPECT_EQ(combo("l_stance").item(4), "");
    EXPECT_EQ(combo("l_retirement").item(1), "01 - Not Allowed");
    EXPECT_EQ(combo("l_reaction").item(0), "00 - Don't react to enemy TF");

    const auto& leaders = combo("l_cLeader");
    // The leader list has an item for every row from 0 to 19999, with numbers padded to four
    // digits. The headquarters list does the same for 4000 locations.
    ASSERT_EQ(leaders.count(), 20000);
    EXPECT_EQ(leaders.item(0), "000- None");
    EXPECT_EQ(leaders.item(12), format("0012- %.20s", st.db.leader.name(12).c_str()));
    EXPECT_EQ(leaders.item(19999), format("19999- %.20s", st.db.leader.name(19999).c_str()));
    const auto& hq = combo("l_cHQ");
    ASSERT_EQ(hq.count(), 4000);
    EXPECT_EQ(hq.item(0), "000- None");
    EXPECT_EQ(hq.item(30), format("0030- %.20s", loc().name(30).c_str()));
    // The base list shares the headquarters list's handle.
    EXPECT_EQ(combo("l_cbase").items(), hq.items()) << "one list while their lines agree";

    // The weapon list holds 1000 devices followed by 250 aircraft: item 1000 names aircraft 0 and
    // item 1249 aircraft 249.
    const auto& devices = combo("w_DC1").items();
    ASSERT_EQ(devices->count(), 1250);
    EXPECT_EQ(devices->at(999), format("999- %.20s", st.db.device.name(999).c_str()));
    EXPECT_EQ(devices->at(1000), format("1000- %.20s", st.db.aircraft.name(0).c_str()));
    EXPECT_EQ(devices->at(1249), format("1249- %.20s", st.db.aircraft.name(249).c_str()));
    // For each of the ten slots the facing list has one item, already chosen. The ammo, armor and
    // turret boxes are disabled and show "NA"; only the w_D boxes take input.
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        const std::string n = std::to_string(k);
        EXPECT_EQ(combo("w_Facing" + n).count(), 1);
        EXPECT_EQ(combo("w_Facing" + n).itemIndex(), 0);
        EXPECT_TRUE(edit("w_D" + n).enabled());
        for (const char* family : {"w_Ammo", "w_Armor", "w_Turrets"}) {
            EXPECT_FALSE(edit(family + n).enabled());
            EXPECT_EQ(edit(family + n).text(), "NA");
        }
    }
    EXPECT_TRUE(button("bPage").enabled());
    EXPECT_EQ(button("bPage").caption(), "1-10");
    EXPECT_EQ(button("lPage").caption(), "1-5");

    // The fill shows the row's groups; the screen button then offers the
    // group page whatever the row holds, and the next show follows the row.
    for (int g = 1; g < G::Rows; ++g) groups().set(G::Location, g, g <= 5 ? 1 : 2);
    showScreen("bLocations");
    EXPECT_TRUE(button("lPage").enabled());
    for (int g = 1; g <= 5; ++g) groups().set(G::Location, g, 4 + g);
    showScreen("bLocations");
    EXPECT_EQ(label("l_G1").caption(), "None");
    EXPECT_TRUE(button("lPage").enabled());
    select(1);
    EXPECT_FALSE(button("lPage").enabled());
}

// Each button caption names the page it turns to, and bPage3 returns to page one. None of the
// clicks writes to the slot.
TEST_F(LocationsTest, PageButtonsCycleThroughTheThreePagesAndOtherScreensHideThem) {
    const auto before = snapshot();
    EXPECT_EQ(button("bPage1").caption(), "Page Two");
    EXPECT_EQ(button("bPage2").caption(), "Page Three");
    EXPECT_EQ(button("bPage3").caption(), "Page Ones");
    button("bPage1").click();
    EXPECT_EQ(shownPage(), 1);
    EXPECT_FALSE(find<ui::Panel>("LocationsPanel").visible());
    EXPECT_FALSE(find<ui::Panel>("LocationPanel3").visible());
    button("bPage2").click();
    EXPECT_EQ(shownPage(), 2);
    EXPECT_FALSE(find<ui::Panel>("LocationPanel2").visible());
    EXPECT_TRUE(find<ui::Panel>("WeaponsPanel").isShowing());

    // Another screen hides all three pages and the formation buttons. Coming back through the
    // screen button always starts on page one.
    showScreen("bClasses");
    EXPECT_EQ(shownPage(), -1);
    EXPECT_FALSE(button("bFormation").visible());
    EXPECT_TRUE(find<ui::Panel>("ClassesPanel").isShowing());
    showScreen("bLocations");
    EXPECT_EQ(shownPage(), 0) << "the screen button shows page one";
    button("bPage1").click();
    button("bPage2").click();
    button("bPage3").click();
    EXPECT_EQ(shownPage(), 0);
    EXPECT_TRUE(snapshot() == before);

    // A load while page three shows refills this screen on that page.
    button("bPage1").click();
    button("bPage2").click();
    // Loading while page three shows keeps this screen on that page, and the list is rebuilt from
    // the new slot.
    loadSlot(31);
    EXPECT_EQ(shownPage(), 2);
    EXPECT_EQ(st.CurrentScreen, LocationsScreen);
    EXPECT_EQ(list().line(0), locationLine(loc(), 1));
}

// Row 12 gets a device in slot 0 and aircraft 5 (device 1005) in slot 11, which only the second
// weapons page shows. Six stationed groups give the group page a second page. Each page is
// rendered, and then the second weapons page.
TEST_F(LocationsTest, ThreePagesAndTheSecondWeaponsPageRenderToPng) {
    loc().set(L::WeaponDevice, 12, 7, 0);
    loc().set(L::WeaponCount, 12, 12, 0);
    loc().set(L::WeaponDevice, 12, 1005, 11);
    loc().set(L::WeaponCount, 12, 24, 11);
    loc().set(L::Destination, 12, 40);
    loc().set(L::LoadUnit, 12, 41);
    loc().set(L::Type, 12, 7);
    loc().set(L::Suffix, 12, 71);
    loc().set(L::Leader, 12, 12);
    loc().set(L::HQ, 12, 30);
    for (int g = 100; g < 106; ++g) groups().set(G::Location, g, 12);
    main().show();
    select(12);
    ASSERT_TRUE(ui::renderToPng(main(), pngPath("locations-1")));
    button("bPage1").click();
    ASSERT_TRUE(ui::renderToPng(main(), pngPath("locations-2")));
    button("bPage2").click();
    ASSERT_TRUE(ui::renderToPng(main(), pngPath("locations-3")));
    button("bPage3").click();
    button("bPage").click();
    ASSERT_TRUE(ui::renderToPng(main(), pngPath("locations-weapons-2")));
    EXPECT_GT(std::filesystem::file_size(pngPath("locations-weapons-2")), 1000u);
    // Each page panel must also pass the layout check.
    for (const char* panel : Pages) expectTidyPanel(panel);
}

// ---- show --------------------------------------------------------------------------

TEST_F(LocationsTest, ShowWritesEveryFieldOfTheThreePagesAndStoresNothing) {
    // Every box of the three pages is set past what the user could type, then shown. Each value
    // shows in full and unpadded, except the leader, which is padded to four digits.
    struct Case {
        const char* control;
        const Column* column;
        std::int64_t value;
        const char* text;
    };
    // Values past what a box lets the user type, signed and unsigned columns,
    // and the widest values of each width.
    const Case cases[] = {
        {"l_Capacity", &L::Capacity, 221, "221"},     {"l_Experience", &L::Experience, 234, "234"},
        {"l_Morale", &L::Morale, 255, "255"},         {"l_Damage", &L::Damage, -32768, "-32768"},
        {"l_Delay", &L::Delay, -5, "-5"},             {"l_LocX", &L::LocX, -3, "-3"},
        {"l_LocY", &L::LocY, 32767, "32767"},         {"l_Port", &L::Port, 200, "200"},
        {"l_PortBuild", &L::PortBuild, 9, "9"},       {"l_Airfield", &L::Airfield, 255, "255"},
        {"l_AirfieldBuild", &L::AirfieldBuild, 100, "100"},
        {"l_Supply", &L::Supply, -2147483648LL, "-2147483648"},
        {"l_Fuel", &L::Fuel, 100000, "100000"},       {"l_Forts", &L::Forts, 123, "123"},
        {"l_Readiness", &L::Readiness, 77, "77"},     {"l_Target", &L::Target, 65535, "65535"},
        {"l_homeBase", &L::HomeBase, 4100, "4100"},   {"l_DaySupply", &L::DaySupply, 60000, "60000"},
        {"l_DayFuel", &L::DayFuel, 1, "1"},           {"l_DayOil", &L::DayOil, 2, "2"},
        {"l_DayResource", &L::DayResource, 3, "3"},   {"l_Oil", &L::Oil, 2147483647, "2147483647"},
        {"l_Resource", &L::Resource, -1, "-1"},       {"l_Disabled", &L::DisabledPercent, 150, "150"},
        {"l_pDamage", &L::PortDamage, 101, "101"},    {"l_sDamage", &L::ServiceDamage, 102, "102"},
        {"l_rDamage", &L::RunwayDamage, 103, "103"},  {"l_JVic", &L::JVic, 500, "500"},
        {"l_AVic", &L::AVic, 501, "501"},             {"l_Fatigue", &L::Fatigue, 99, "99"},
        {"l_Formation", &L::Formation, 812, "812"},   {"l_UnitType", &L::UnitType, 250, "250"},
        {"l_load", &L::LoadUnit, 41, "41"},           {"l_travel", &L::TravelTime, 255, "255"},
        {"l_destHexX", &L::DestHexX, 65535, "65535"}, {"l_destHexY", &L::DestHexY, 7, "7"},
        {"l_dest", &L::Destination, 4100, "4100"},    {"l_tLeader", &L::Leader, 12, "0012"},
        {"l_tHQ", &L::HQ, 4100, "4100"},
    };
    // With no ending zero the name fills all twenty bytes and still shows whole.
    loc().setName(12, "ABCDEFGHIJKLMNOPQRST");  // twenty characters, no ending zero
    loc().set(L::Type, 12, 20);                 // no item
    loc().set(L::Nationality, 12, 25);          // no item
    loc().set(L::Stance, 12, 3);
    loc().set(L::Retirement, 12, 9);            // no item
    loc().set(L::Reaction, 12, 1);
    for (const Case& c : cases) loc().set(*c.column, 12, c.value);
    const auto before = snapshot();
    st.UnsavedChanges = false;
    select(12);

    EXPECT_EQ(box().text(), "012");
    EXPECT_EQ(edit("tLocationName").text(), "ABCDEFGHIJKLMNOPQRST");
    for (const Case& c : cases) EXPECT_EQ(edit(c.control).text(), c.text) << c.control;
    // List values past each list's end (type 20, nation 25, retirement 9, headquarters 4100 of
    // 4000) leave the list unselected, while stance 3 and leader 12 select their items.
    EXPECT_EQ(combo("l_Type").itemIndex(), -1);
    EXPECT_EQ(combo("l_cNat").itemIndex(), -1);
    EXPECT_EQ(combo("l_stance").itemIndex(), 3);
    EXPECT_EQ(combo("l_retirement").itemIndex(), -1);
    EXPECT_EQ(combo("l_reaction").itemIndex(), 1);
    EXPECT_EQ(combo("l_cLeader").itemIndex(), 12);
    EXPECT_EQ(combo("l_cHQ").itemIndex(), -1);
    EXPECT_EQ(label("l_loadT").caption(), loc().name(41));
    // Destination 4100 names no row, so its label is empty; set to 0, it names row 0. The value is
    // then put back so the snapshot compares equal.
    EXPECT_EQ(label("l_destT").caption(), "") << "4100 names no location";
    loc().set(L::Destination, 12, 0);
    select(12);
    EXPECT_EQ(label("l_destT").caption(), loc().name(0));
    loc().set(L::Destination, 12, 4100);

    EXPECT_TRUE(snapshot() == before) << "showing stores nothing, the leader rule included";
    EXPECT_FALSE(st.UnsavedChanges);
}

TEST_F(LocationsTest, BoxesLetTheUserTypeOnlyAsManyCharactersAsTheirValuesNeed) {
    struct Case {
        const char* control;
        int maxLength;  // 0: no limit
    };
    const Case cases[] = {
        {"tLocationName", 20}, {"l_Capacity", 4},  {"l_Experience", 2}, {"l_Morale", 2},   {"l_Damage", 2},
        {"l_Port", 2},         {"l_PortBuild", 2}, {"l_Airfield", 3},   {"l_AirfieldBuild", 2},
        {"l_Forts", 2},        {"l_Delay", 0},     {"l_LocX", 0},       {"l_Supply", 0},   {"l_Fuel", 0},
        {"l_Disabled", 2},     {"l_pDamage", 2},   {"l_sDamage", 2},    {"l_rDamage", 2},  {"l_JVic", 0},
        {"l_Readiness", 0},    {"l_Fatigue", 2},   {"l_travel", 3},     {"l_dest", 3},     {"l_load", 0},
        {"l_Formation", 0},
    };
    // The name box allows exactly twenty characters, the width of its field.
    for (const Case& c : cases) EXPECT_EQ(edit(c.control).maxLength(), c.maxLength) << c.control;
}

// Seven groups at location 50 fill two pages of five. The count label adds Ready and Damaged:
// group 10 shows 1 + 1 = 2 and group 30 shows 3 + 1 = 4, followed by the name of aircraft type 5
// cut to twenty characters. Group 20's type 250 names no aircraft, so its label is empty.
TEST_F(LocationsTest, StationedGroupsFillTwoPagesOfFiveAndTheGroupPageTurnsWithTheWeaponsPage) {
    clearStationedGroups();
    const int seven[] = {10, 20, 30, 40, 50, 60, 70};
    for (int g : seven) {
        groups().set(G::Location, g, 50);
        groups().setName(g, format("Group %d", g));
        groups().set(G::Ready, g, g / 10);
        groups().set(G::Damaged, g, 1);
        groups().set(G::AircraftType, g, 5);
    }
    groups().set(G::AircraftType, 20, 250);         // names no aircraft type
    groups().set(G::Location, 80, ShipLocationBase + 50);  // aboard ship 50, not at location 50
    const std::string plane = format("%.20s", st.db.aircraft.name(5).c_str());

    select(50);
    EXPECT_EQ(groupLines(), (std::vector<std::string>{"Group 10 | 2 " + plane, "Group 20 | ", "Group 30 | 4 " + plane,
                                                      "Group 40 | 5 " + plane, "Group 50 | 6 " + plane}));
    EXPECT_TRUE(button("lPage").enabled());
    // Turning the group page turns the weapons page with it. Page 2 shows groups 6 to 10 and
    // weapon slots 11 to 20, and its unused lines are blank.
    button("lPage").click();
    EXPECT_EQ(st.AirGroupsPage, 2);
    EXPECT_EQ(st.WeaponsPage, 2) << "either button turns both pages";
    EXPECT_EQ(button("lPage").caption(), "6-10");
    EXPECT_EQ(button("bPage").caption(), "11-20");
    EXPECT_EQ(groupLines(), (std::vector<std::string>{"Group 60 | 7 " + plane, "Group 70 | 8 " + plane, " | ", " | ",
                                                      " | "}));

    // Exactly five: the page button is offered; page two is empty.
    for (int g : {60, 70}) groups().set(G::Location, g, 51);
    // Both pages stay on two across the select, and with only five groups page two is empty, so
    // its first line reads "None | None". The weapons button then turns both pages back to one.
    select(50);
    EXPECT_EQ(groupLines()[0], "None | None");
    EXPECT_TRUE(button("lPage").enabled());
    button("bPage").click();
    EXPECT_EQ(st.AirGroupsPage, 1);
    EXPECT_EQ(button("lPage").caption(), "1-5");
    EXPECT_EQ(groupLines()[4], "Group 50 | 6 " + plane);
    EXPECT_TRUE(button("lPage").enabled());

    // Two groups: no second page.
    select(51);
    // Location 51 holds only groups 60 and 70, too few for a second page.
    EXPECT_EQ(groupLines()[1], "Group 70 | 8 " + plane);
    EXPECT_FALSE(button("lPage").enabled());
    select(52);
    EXPECT_EQ(groupLines(), (std::vector<std::string>{"None | None", " | ", " | ", " | ", " | "}));

    // No line selected: row 0 is shown, and groups without a location count
    // as stationed there.
    groups().set(G::Location, 90, 0);
    groups().setName(90, "Nowhere");
    box().userSetText("0");
    EXPECT_EQ(list().itemIndex(), -1);
    EXPECT_EQ(label("l_G1").caption(), "Nowhere");
}

// ---- suffix list ---------------------------------------------------------------------

TEST_F(LocationsTest, SuffixListFollowsTheTypeAndTheChoiceStoresTypeTimesTenPlusItem) {
    // Each case sets the type and suffix of row 30. The suffix list has ten items for most types
    // but one for types 1 and 5. Item k is chosen when the suffix equals type × 10 + k: 33 for
    // type 3 and 2003 for type 200 both give item 3, while 73 for type 8 and 69 for type 7 give
    // none. A suffix of 0 shows item 0 for every type tried. The line's size ending follows the
    // suffix alone, so 73 ends " RCT" even under type 8.
    struct Case {
        int type;
        int suffix;
        int items;
        int item;  // -1: none shown
        const char* lineEnd;
    };
    const Case cases[] = {
        {3, 33, 10, 3, " AA Div"},   {1, 10, 1, 0, " "},       {1, 0, 1, 0, " "},      {8, 73, 10, -1, " RCT"},
        {12, 125, 10, 5, " "},       {200, 2003, 10, 3, " "},  {200, 65535, 10, -1, " "}, {5, 0, 1, 0, " "},
        {4, 0, 10, 0, " "},          {7, 69, 10, -1, " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " suffix " << c.suffix);
        loc().set(L::Type, 30, c.type);
        loc().set(L::Suffix, 30, c.suffix);
        showScreen("bLocations");
        select(30);
        const auto& suffix = combo("l_Suffix");
        ASSERT_EQ(suffix.count(), c.items);
        EXPECT_EQ(suffix.item(0), "000- None");
        EXPECT_EQ(suffix.itemIndex(), c.item);
        const std::string line = list().line(29);
        EXPECT_EQ(line.substr(line.size() - std::string(c.lineEnd).size()), c.lineEnd);
    }
    loc().set(L::Type, 30, 3);
    select(30);
    // Item 3 of type 3 reads "AA Division" where the list line uses "AA Div". Items 8 and 9 have
    // no name.
    EXPECT_EQ(combo("l_Suffix").item(3), "003- AA Division");
    EXPECT_EQ(combo("l_Suffix").item(8), "008- ");
    EXPECT_EQ(combo("l_Suffix").item(9), "009- ");

    // The choice stores item + type x 10 and relists with the new abbreviation.
    struct Choice {
        int type, item, stored;
        const char* lineEnd;
    };
    // Type 8 with item 1 stores 8 × 10 + 1 = 81, and row 30 is relisted ending " Tank Div". Type 0
    // with item 0 stores 0. The selection stays on the row.
    for (const Choice& c : {Choice{8, 1, 81, " Tank Div"}, Choice{3, 0, 30, " "}, Choice{0, 0, 0, " "}}) {
        SCOPED_TRACE(c.stored);
        loc().set(L::Type, 30, c.type);
        loc().set(L::Suffix, 30, 77);
        select(30);
        st.UnsavedChanges = false;
        combo("l_Suffix").pick(c.item);
        EXPECT_EQ(loc().get(L::Suffix, 30), c.stored);
        EXPECT_TRUE(st.UnsavedChanges);
        EXPECT_EQ(list().line(29), format("030- %.20s", loc().name(30).c_str()) + c.lineEnd);
        EXPECT_EQ(list().itemIndex(), 29);
    }
}

// ---- number box and name ---------------------------------------------------------------

TEST_F(LocationsTest, NumberBoxClampsToTheTableAndTheNameKeepsItsUnitSize) {
    // The box clamps to 0..3999. Typing 0 selects no line (selection -1), and 30 selects index 29.
    box().userSetText("5000");
    EXPECT_EQ(box().text(), "3999");
    EXPECT_EQ(list().itemIndex(), 3998);
    box().userSetText("-5");
    EXPECT_EQ(box().text(), "0");
    EXPECT_EQ(st.LocationSelection, -1);
    box().userSetText("30");
    EXPECT_EQ(st.LocationSelection, 29);

    loc().set(L::Type, 30, 7);
    loc().set(L::Suffix, 30, 73);
    select(30);
    // A name edit relists the row with its size ending: type 7 with suffix 73 gives "030- Buna
    // RCT".
    edit("tLocationName").userSetText("Buna");
    EXPECT_EQ(loc().name(30), "Buna");
    EXPECT_EQ(list().line(29), "030- Buna RCT");
    edit("tLocationName").userSetText("");
    EXPECT_EQ(list().line(29), "030- ");
    // Names sit NameLength bytes apart from the start of the table's data. Clearing a name zeroes
    // only its first byte, so "Buna" leaves 'u' in the next byte.
    EXPECT_EQ(loc().data()[NameLength * 30], 0);
    EXPECT_EQ(loc().data()[NameLength * 30 + 1], 'u') << "only the first byte is cleared";
}

// findRow compares the name together with its size ending. "Buna" returns row 31, which has suffix
// 0, not row 30, whose text is "Buna RCT". Suffix 139 has no short name, so row 32 is found as its
// name followed by a space.
TEST_F(LocationsTest, FindMatchesAUnitByItsNameAndShortSizeName) {
    loc().setName(30, "Buna");
    loc().set(L::Type, 30, 7);
    loc().set(L::Suffix, 30, 73);
    loc().setName(31, "Buna");
    loc().set(L::Suffix, 31, 0);
    loc().setName(32, "Gona");
    loc().set(L::Suffix, 32, 139);  // a code without a short name
    const Screen& screen = *main().screen(LocationsScreen);
    EXPECT_EQ(findRow(screen, "Buna RCT"), 30);
    EXPECT_EQ(findRow(screen, "Buna"), 31) << "a location without a size by its name alone";
    EXPECT_EQ(findRow(screen, "Gona "), 32);
}

// ---- edits ------------------------------------------------------------------------------

TEST_F(LocationsTest, EveryEditStoresIntoItsOwnColumnOnlyCutToItsWidth) {
    // Each typed number is cut to its column's width. Four bytes wrap 2147483648 to -2147483648.
    // One byte keeps 300 - 256 = 44 and 999 - 3 × 256 = 231, and turns -2 into 254. Two bytes keep
    // 70000 - 65536 = 4464, turn 65536 into 0 and 65537 into 1, and the signed x turns 40000 into
    // 40000 - 65536 = -25536. Typing "x" stores 0.
    struct Case {
        const char* control;
        const Column* column;
        const char* typed;
        std::int64_t stored;
    };
    const Case cases[] = {
        {"l_Fuel", &L::Fuel, "2147483648", -2147483648LL},
        {"l_Supply", &L::Supply, "-5", -5},
        {"l_Port", &L::Port, "-1", 255},
        {"l_PortBuild", &L::PortBuild, "x", 0},
        {"l_Airfield", &L::Airfield, "300", 44},
        {"l_AirfieldBuild", &L::AirfieldBuild, "12", 12},
        {"l_Forts", &L::Forts, "-2", 254},
        {"l_Fatigue", &L::Fatigue, "77", 77},
        {"l_Formation", &L::Formation, "70000", 4464},
        {"l_JVic", &L::JVic, "65536", 0},
        {"l_AVic", &L::AVic, "9", 9},
        {"l_UnitType", &L::UnitType, "256", 0},
        {"l_LocX", &L::LocX, "40000", -25536},
        {"l_LocY", &L::LocY, "-7", -7},
        {"l_Damage", &L::Damage, "-1", -1},
        {"l_Delay", &L::Delay, "-123456", -123456},
        {"l_Experience", &L::Experience, "99", 99},
        {"l_Capacity", &L::Capacity, "300", 44},
        {"l_Morale", &L::Morale, "55", 55},
        {"l_pDamage", &L::PortDamage, "-3", 253},
        {"l_sDamage", &L::ServiceDamage, "42", 42},
        {"l_rDamage", &L::RunwayDamage, "43", 43},
        {"l_destHexX", &L::DestHexX, "-1", 65535},
        {"l_destHexY", &L::DestHexY, "65537", 1},
        {"l_dest", &L::Destination, "-1", 65535},
        {"l_load", &L::LoadUnit, "-1", 65535},
        {"l_travel", &L::TravelTime, "999", 231},
        {"l_DaySupply", &L::DaySupply, "65535", 65535},
        {"l_DayFuel", &L::DayFuel, "1", 1},
        {"l_DayOil", &L::DayOil, "2", 2},
        {"l_DayResource", &L::DayResource, "3", 3},
        {"l_Oil", &L::Oil, "-4", -4},
        {"l_Resource", &L::Resource, "5", 5},
        {"l_Disabled", &L::DisabledPercent, "-1", 255},
        {"l_homeBase", &L::HomeBase, "4100", 4100},
        {"l_Readiness", &L::Readiness, "300", 44},
        {"l_Target", &L::Target, "-1", 65535},
    };
    select(12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // The control's page is brought up before typing, the way a user would reach it.
        showPageOf(c.control);
        const std::int64_t old = loc().get(*c.column, 12);
        const auto before = snapshot();
        edit(c.control).userSetText(c.typed);
        EXPECT_EQ(loc().get(*c.column, 12), c.stored);
        // The old value goes back before the snapshot check, so any difference left is a byte
        // outside the edit's own column.
        loc().set(*c.column, 12, old);
        EXPECT_TRUE(snapshot() == before) << "nothing but the edit's own column of row 12";
    }
}

// The labels beside the destination and loading boxes name the location typed. Typing -1 stores
// 65535, which names no location, so the label goes blank; 0 names row 0.
TEST_F(LocationsTest, DestinationAndLoadUnitNameTheirLocationAsTyped) {
    select(12);
    showPageOf("l_dest");
    edit("l_dest").userSetText("41");
    EXPECT_EQ(label("l_destT").caption(), loc().name(41));
    edit("l_load").userSetText("-1");
    EXPECT_EQ(loc().get(L::LoadUnit, 12), 65535);
    EXPECT_EQ(label("l_loadT").caption(), "");
    edit("l_load").userSetText("0");
    EXPECT_EQ(label("l_loadT").caption(), loc().name(0));
}

TEST_F(LocationsTest, TypedLeaderTakesHimFromShipsAndGroupsOnceCommittedAndAChoiceAtOnce) {
    // lead places one leader on ships 3 and 7, air group 9 and location 40. takenFromUnits holds
    // when the ships and the group read 0 while location 40 still names him.
    auto lead = [&](int leader) {
        ships().set(S::Captain, 3, leader);
        ships().set(S::Captain, 7, leader);
        groups().set(G::Commander, 9, leader);
        loc().set(L::Leader, 40, leader);
    };
    auto takenFromUnits = [&](int leader) {
        return ships().get(S::Captain, 3) == 0 && ships().get(S::Captain, 7) == 0 &&
               groups().get(G::Commander, 9) == 0 && loc().get(L::Leader, 40) == leader;
    };
    lead(25);
    ships().set(S::Captain, 5, 2);  // the prefix typed on the way to 25
    select(12);
    // The typed number is stored and chosen in the list at once, but clearing other units waits
    // until the box is committed.
    edit("l_tLeader").userSetText("25");
    EXPECT_EQ(loc().get(L::Leader, 12), 25);
    EXPECT_EQ(combo("l_cLeader").itemIndex(), 25);
    EXPECT_EQ(ships().get(S::Captain, 3), 25) << "not committed yet";
    edit("l_tLeader").pressKey(ui::Key::Enter);
    EXPECT_TRUE(takenFromUnits(25)) << "other locations keep him";
    // Only the committed number is applied, so ship 5 keeps leader 2 even though "2" was typed on
    // the way to 25.
    EXPECT_EQ(ships().get(S::Captain, 5), 2) << "passing through 2 takes nobody";

    // Clamped, and committed by leaving the box.
    lead(19999);
    // The box clamps 30000 to 19999, the last leader, before storing it.
    edit("l_tLeader").userSetText("30000");
    EXPECT_EQ(edit("l_tLeader").text(), "19999");
    EXPECT_EQ(loc().get(L::Leader, 12), 19999);
    list().focus();
    EXPECT_TRUE(takenFromUnits(19999));

    // Leaving without typing runs nothing.
    lead(19999);
    // Focus moving in and out with no typing commits nothing, so the ships keep 19999.
    edit("l_tLeader").focus();
    list().focus();
    EXPECT_EQ(ships().get(S::Captain, 3), 19999);

    // A choice runs the whole rule at once, also for the leader the box shows.
    lead(25);
    loc().set(L::Leader, 12, 25);
    select(12);
    EXPECT_EQ(edit("l_tLeader").text(), "0025");
    // Picking 25, which is already stored and shown, still runs the rule. Picking 26 also rewrites
    // the box as "0026".
    combo("l_cLeader").pick(25);
    EXPECT_TRUE(takenFromUnits(25));
    lead(26);
    combo("l_cLeader").pick(26);
    EXPECT_EQ(edit("l_tLeader").text(), "0026");
    EXPECT_EQ(loc().get(L::Leader, 12), 26);
    EXPECT_TRUE(takenFromUnits(26));
}

// Typed headquarters numbers clamp to 0..3999 and select the matching list item. A pick writes the
// box as number and name: "0030 " followed by row 30's name.
TEST_F(LocationsTest, HeadquartersPairClampsAndAChoiceWritesNumberAndName) {
    select(12);
    edit("l_tHQ").userSetText("-3");
    EXPECT_EQ(edit("l_tHQ").text(), "0");
    EXPECT_EQ(loc().get(L::HQ, 12), 0);
    edit("l_tHQ").userSetText("5000");
    EXPECT_EQ(edit("l_tHQ").text(), "3999");
    EXPECT_EQ(loc().get(L::HQ, 12), 3999);
    EXPECT_EQ(combo("l_cHQ").itemIndex(), 3999);
    combo("l_cHQ").pick(30);
    EXPECT_EQ(loc().get(L::HQ, 12), 30);
    EXPECT_EQ(edit("l_tHQ").text(), format("0030 %.20s", loc().name(30).c_str()));
    EXPECT_EQ(combo("l_cHQ").itemIndex(), 30);
}

// ---- nearest base -------------------------------------------------------------------------

TEST_F(LocationsTest, NearBaseShowsTheClosestBaseByTruncatedDistanceAndOnlyForUnits) {
    // Row 12, a type-7 unit at (10, 10), is the only unit on the map. The rows at 9, 4 and 2 use
    // types 1, 5 and 6.
    clearMap();
    place(12, 7, 10, 10);
    // Row 9 lies exactly 5 away, row 4 a little farther (sqrt 26) but within
    // the same whole distance: the lower row wins the tie.
    place(9, 1, 10, 15);
    place(4, 5, 15, 11);
    place(2, 6, 0, 11);  // off the map: never found, however close
    select(12);
    EXPECT_TRUE(combo("l_cbase").enabled());
    EXPECT_EQ(combo("l_cbase").itemIndex(), 4);
    // The box shows the base's row padded to four digits.
    EXPECT_EQ(edit("l_tBase").text(), "0004");

    // Types 0, 1, 5 and 6 disable both base controls. The box then shows "NA" and the list rests
    // on item 0.
    for (int type : {0, 1, 5, 6}) {
        loc().set(L::Type, 12, type);
        select(12);
        EXPECT_FALSE(combo("l_cbase").enabled()) << type;
        EXPECT_FALSE(edit("l_tBase").enabled());
        EXPECT_EQ(edit("l_tBase").text(), "NA");
        EXPECT_EQ(combo("l_cbase").itemIndex(), 0);
    }
    // Choosing a unit type enables the controls without looking the base up.
    combo("l_Type").pick(3);
    EXPECT_EQ(loc().get(L::Type, 12), 3);
    EXPECT_TRUE(combo("l_cbase").enabled());
    EXPECT_EQ(combo("l_cbase").itemIndex(), 0);
    EXPECT_EQ(edit("l_tBase").text(), "0000");

    // Coordinate edits look the base up again; the box keeps its number.
    select(12);
    // With x at 0 the row is off the map and no base is found, so the list clears to -1 while the
    // box keeps "0004". At x 14, row 4 at (15, 11) is sqrt 2 away, truncated to 1, and row 9 at
    // (10, 15) is sqrt 41 away, truncated to 6, so row 4 is chosen.
    edit("l_LocX").userSetText("0");
    EXPECT_EQ(combo("l_cbase").itemIndex(), -1);
    EXPECT_EQ(edit("l_tBase").text(), "0004");
    edit("l_LocX").userSetText("14");
    EXPECT_EQ(combo("l_cbase").itemIndex(), 4);
    // On a show, a unit at (0, 0) finds nothing and lists item 0 with "0000". The coordinate edit
    // above left -1 instead.
    place(12, 7, 0, 0);
    select(12);
    EXPECT_EQ(combo("l_cbase").itemIndex(), 0);
    EXPECT_EQ(edit("l_tBase").text(), "0000");
}

TEST_F(LocationsTest, TypingOrChoosingABaseMovesTheLocationOntoIt) {
    clearMap();
    place(12, 7, 10, 10);
    place(9, 1, 30, 40);
    place(4, 5, 15, 11);
    select(12);
    // Typing a base number copies that row's x and y into row 12, selects it in the list and
    // updates the coordinate boxes.
    edit("l_tBase").userSetText("9");
    EXPECT_EQ(loc().get(L::LocX, 12), 30);
    EXPECT_EQ(loc().get(L::LocY, 12), 40);
    EXPECT_EQ(edit("l_LocX").text(), "30");
    EXPECT_EQ(edit("l_LocY").text(), "40");
    EXPECT_EQ(combo("l_cbase").itemIndex(), 9);
    EXPECT_EQ(edit("l_tBase").text(), "9") << "the record is not shown again";

    // Row 0 and negative numbers name no place: coordinates stay.
    const auto before = snapshot();
    for (const char* typed : {"0", "-4"}) {
        SCOPED_TRACE(typed);
        edit("l_tBase").userSetText(typed);
        EXPECT_TRUE(snapshot() == before);
    }
    // The box keeps the last text typed, "0", though nothing moved.
    EXPECT_EQ(edit("l_tBase").text(), "0");
    // Each key moves: 5, 50 and 500 on the way; 5000 names nothing.
    place(500, 0, 321, 123);
    // Row 500 has type 0, yet its place is still taken. After "5000" the location keeps row 500's
    // place and the list shows no item.
    edit("l_tBase").userSetText("5000");
    EXPECT_EQ(loc().get(L::LocX, 12), 321);
    EXPECT_EQ(loc().get(L::LocY, 12), 123);
    EXPECT_EQ(edit("l_tBase").text(), "5000");
    EXPECT_EQ(combo("l_cbase").itemIndex(), -1);
    // A key that leaves the text as it was does nothing.
    edit("l_tBase").userSetText("9");
    // x is changed directly in the table, so a move run by the Left key would set it back to 30.
    loc().set(L::LocX, 12, 77);
    edit("l_tBase").pressKey(ui::Key::Left);
    EXPECT_EQ(loc().get(L::LocX, 12), 77);

    // A pick moves the location to (15, 11) and re-shows it. The nearest base is then row 4 at
    // distance 0, so the box reads "0004".
    combo("l_cbase").pick(4);
    EXPECT_EQ(loc().get(L::LocX, 12), 15);
    EXPECT_EQ(loc().get(L::LocY, 12), 11);
    EXPECT_EQ(combo("l_cbase").itemIndex(), 4) << "shown again: the chosen base is the nearest";
    EXPECT_EQ(edit("l_tBase").text(), "0004");
    const auto atBase = snapshot();
    combo("l_cbase").pick(0);
    EXPECT_TRUE(snapshot() == atBase) << "000- None moves nothing";
}

// ---- weapon slots -------------------------------------------------------------------------

TEST_F(LocationsTest, WeaponSlotsHoldDevicesOrAircraftOnBothPagesInTwoBytes) {
    // Slot j gets device 100 + j, count 1 + j and w_D value 300 + j, so every box shows which slot
    // it reads. Slot 1 then holds device 1005, which is aircraft 5, and slot 2 holds 1250, one
    // past the last item.
    for (int j = 0; j < 20; ++j) {
        loc().set(L::WeaponDevice, 12, 100 + j, j);
        loc().set(L::WeaponCount, 12, 1 + j, j);
        loc().set(L::WeaponDis, 12, 300 + j, j);
    }
    loc().set(L::WeaponDevice, 12, 1005, 1);
    loc().set(L::WeaponDevice, 12, 1250, 2);
    select(12);
    // Page one shows slots 0 to 9 in boxes 1 to 10, so w_NW10 reads slot 9's count, 10.
    EXPECT_EQ(edit("w_DN2").text(), "1005");
    EXPECT_EQ(combo("w_DC2").itemIndex(), 1005);
    EXPECT_EQ(combo("w_DC3").itemIndex(), -1);
    EXPECT_EQ(edit("w_NW10").text(), "10");
    EXPECT_EQ(edit("w_D1").text(), "300");

    const auto before = snapshot();
    edit("w_DN1").userSetText("1004");
    EXPECT_EQ(loc().get(L::WeaponDevice, 12, 0), 1004);
    EXPECT_EQ(combo("w_DC1").itemIndex(), 1004);
    // Counts take two bytes: 300 stays 300 and -1 becomes 65535. Device 5000 is stored even though
    // the list has no item for it.
    edit("w_NW2").userSetText("300");
    EXPECT_EQ(loc().get(L::WeaponCount, 12, 1), 300);
    edit("w_NW2").userSetText("-1");
    EXPECT_EQ(loc().get(L::WeaponCount, 12, 1), 65535);
    edit("w_DN4").userSetText("5000");
    EXPECT_EQ(loc().get(L::WeaponDevice, 12, 3), 5000);
    EXPECT_EQ(combo("w_DC4").itemIndex(), -1);
    combo("w_Facing1").pick(0);

    // The second page maps box k to slot k + 9: w_DN1 reads 110, w_D10 reads 319, and a pick in
    // w_DC3 writes slot 12.
    button("bPage").click();
    EXPECT_EQ(edit("w_DN1").text(), "110");
    EXPECT_EQ(edit("w_D10").text(), "319");
    combo("w_DC3").pick(1004);
    EXPECT_EQ(loc().get(L::WeaponDevice, 12, 12), 1004);
    EXPECT_EQ(edit("w_DN3").text(), "1004");
    edit("w_D3").userSetText("7");
    EXPECT_EQ(loc().get(L::WeaponDis, 12, 12), 7);
    EXPECT_EQ(loc().get(L::WeaponDevice, 12, 2), 1250) << "slot 3 untouched";

    // Undo the edits: nothing else of any table changed.
    loc().set(L::WeaponDevice, 12, 100, 0);
    loc().set(L::WeaponCount, 12, 2, 1);
    loc().set(L::WeaponDevice, 12, 103, 3);
    loc().set(L::WeaponDevice, 12, 112, 12);
    loc().set(L::WeaponDis, 12, 312, 12);
    EXPECT_TRUE(snapshot() == before);
}

// ---- record operations --------------------------------------------------------------------

TEST_F(LocationsTest, InsertAndRemoveRenumberAndRefreshTheLocationLists) {
    // Row 3999 is emptied (its name and every carried column) so that Insert can push it off. Ship
    // 1's base, air group 1's headquarters and row 30's headquarters all name location 20, which
    // sits one step from base row 5.
    loc().setName(3999, "");
    for (const Column* c : locationRecords().carried) std::memset(loc().at(*c, 3999), 0, c->bytesPerRow());
    ships().set(S::BaseLocation, 1, 20);
    groups().set(G::HQ, 1, 20);
    loc().set(L::HQ, 30, 20);
    clearMap();
    place(20, 7, 10, 10);
    place(5, 1, 11, 11);
    const std::string name20 = loc().name(20);
    select(20);
    EXPECT_EQ(combo("l_cbase").itemIndex(), 5);
    // Insert at 20 moves the record to 21 and renumbers all three references to 21, including row
    // 30's, which is now row 31. The selection stays on row 20 and the list takes focus.
    button("bInsert").click();
    EXPECT_EQ(loc().name(21), name20);
    EXPECT_EQ(loc().name(20), "");
    EXPECT_EQ(ships().get(S::BaseLocation, 1), 21);
    EXPECT_EQ(groups().get(G::HQ, 1), 21);
    EXPECT_EQ(loc().get(L::HQ, 31), 21);
    EXPECT_EQ(list().line(20), locationLine(loc(), 21));
    EXPECT_EQ(list().itemIndex(), 19);
    EXPECT_EQ(box().text(), "020");
    EXPECT_TRUE(list().focused());
    // Both location lists now hold record-list lines, still one list.
    EXPECT_EQ(combo("l_cHQ").item(21), locationLine(loc(), 21));
    EXPECT_EQ(combo("l_cbase").items(), combo("l_cHQ").items());
    // The base list is refilled after the show: it selects nothing until
    // the next show.
    EXPECT_EQ(combo("l_cbase").itemIndex(), -1);
    EXPECT_EQ(edit("l_tBase").text(), "NA");

    // Remove takes the empty row 20 out again. Every reference returns to 20, and the base lookup
    // finds row 5 once more.
    button("bRemove").click();
    EXPECT_EQ(loc().name(20), name20);
    EXPECT_EQ(ships().get(S::BaseLocation, 1), 20);
    EXPECT_EQ(combo("l_cHQ").item(20), locationLine(loc(), 20));
    EXPECT_EQ(combo("l_cbase").itemIndex(), 5) << "Remove refills the list before its show";
    EXPECT_EQ(edit("l_tBase").text(), "0005");

    // Insert that would push a record off the table is refused.
    loc().setName(3999, "Last");
    const auto before = snapshot();
    messages().clear();
    button("bInsert").click();
    EXPECT_TRUE(snapshot() == before);
    ASSERT_EQ(messages().shown().size(), 1u);
    EXPECT_NE(messages().last().text.find("3999- Last"), std::string::npos);
}

TEST_F(LocationsTest, CopyPasteAndMoveCarryEveryValueAndMoveRedirectsTheUnits) {
    // Row 12 gets wide, signed and per-slot values, and a ship and an air group are placed at it,
    // so both the carried values and the redirect can be checked.
    loc().set(L::Fuel, 12, 100000);
    loc().set(L::Supply, 12, -5);
    loc().set(L::WeaponDis, 12, 300, 4);
    ships().set(S::BaseLocation, 1, 12);
    groups().set(G::Location, 1, 12);
    select(12);
    button("bCopy").click();
    EXPECT_TRUE(button("bPaste").enabled());
    select(40);
    button("bPaste").click();
    EXPECT_EQ(loc().get(L::Fuel, 40), 100000);
    EXPECT_EQ(loc().get(L::Supply, 40), -5);
    EXPECT_EQ(loc().get(L::WeaponDis, 40, 4), 300);
    EXPECT_EQ(list().line(39), locationLine(loc(), 40));
    EXPECT_TRUE(button("bMove").enabled());

    const auto hqItems = combo("l_cHQ").items();
    select(41);
    // Move writes row 12's values into row 41, empties row 12, points the ship and the group at
    // 41, then disables Paste and Move.
    button("bMove").click();
    EXPECT_EQ(loc().get(L::Fuel, 41), 100000);
    EXPECT_EQ(loc().name(12), "");
    EXPECT_EQ(loc().get(L::Fuel, 12), 0);
    EXPECT_EQ(ships().get(S::BaseLocation, 1), 41);
    EXPECT_EQ(groups().get(G::Location, 1), 41);
    EXPECT_FALSE(button("bPaste").enabled());
    EXPECT_FALSE(button("bMove").enabled());
    EXPECT_EQ(combo("l_cbase").item(41), locationLine(loc(), 41));
    EXPECT_EQ(combo("l_cHQ").items(), hqItems) << "Move renews the base list only";

    // With no line selected nothing happens.
    button("bCopy").click();
    box().userSetText("0");
    const auto before = snapshot();
    button("bInsert").click();
    button("bRemove").click();
    button("bMove").click();
    EXPECT_TRUE(snapshot() == before);
}

// ---- formations --------------------------------------------------------------------------

TEST_F(LocationsTest, FormationButtonsSetTheTemplateAndShowIt) {
    // A template of the first side that shares slot 0 with location 1000.
    loc().set(L::Capacity, 900, 220);
    // Row 900 gets devices 500 to 519 and row 1000 gets 700 to 719. Row 1000's slot 0 is then set
    // to 500, so the two rows share only that device.
    for (int j = 0; j < 20; ++j) {
        loc().set(L::WeaponDevice, 900, 500 + j, j);
        loc().set(L::WeaponDevice, 1000, 700 + j, j);
    }
    loc().set(L::WeaponDevice, 1000, 500, 0);
    // Every other row from 800 to 1064 with capacity 220 is cleared, which leaves row 900 the only
    // one with that capacity in the range.
    for (int r = 800; r <= 1064; ++r)
        if (r != 900 && loc().get(L::Capacity, r) == 220) loc().set(L::Capacity, r, 0);
    loc().set(L::Nationality, 1000, 3);
    loc().set(L::Formation, 1000, 0);
    select(1000);
    showPageOf("l_Formation");
    st.UnsavedChanges = false;
    // Set Formation stores 900 in row 1000, shows it in the box and sets the unsaved flag.
    button("bFormation").click();
    EXPECT_EQ(loc().get(L::Formation, 1000), 900);
    EXPECT_EQ(edit("l_Formation").text(), "900");
    EXPECT_TRUE(st.UnsavedChanges);

    loc().set(L::Formation, 932, 55);
    loc().set(L::Formation, 3600, 55);
    select(3600);
    // Set All Formations clears row 932's 55 but leaves row 3600's, which the selected row's box
    // still shows.
    button("bFormationAll").click();
    EXPECT_EQ(loc().get(L::Formation, 932), 0);
    EXPECT_EQ(loc().get(L::Formation, 3600), 55);
    EXPECT_EQ(edit("l_Formation").text(), "55");
}

// ---- browsing saves nothing ---------------------------------------------------------------

TEST_F(LocationsTest, BrowsingEveryLocationOnEveryPageSavesTheSameFiles) {
    // Each of the three passes selects every row, then turns to the next location page and clicks
    // the weapons page button, so every row is shown on all three pages.
    expectBrowsingSavesTheSameFiles([&] {
        for (int pass = 0; pass < 3; ++pass) {
            for (int row = 1; row <= 3999; ++row) select(row);
            button(std::string("bPage") + char('1' + shownPage())).click();
            button("bPage").click();
        }
    });
}

}  // namespace
}  // namespace vesk::apptest
