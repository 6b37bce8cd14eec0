// The weapons panel as one component under the configurations of the five
// screens that show it. The panel is driven directly here, with the devices
// screen current so that no screen of its own stores anything: a user's
// edit is the control's user action followed by the component's operation.
#include "app_fixture.h"
#include "data/layouts.h"
#include "data/numtext.h"
#include "screens/weapons_panel.h"

namespace vesk::apptest {
namespace {

using C = ShipClassTable;
using S = ShipTable;
using A = AircraftTable;
using L = LocationTable;

// Each config names the table columns the panel's boxes map to. A nullptr column leaves its boxes
// disabled with fixed text, as the first test checks. The ship and class configs take the
// remaining fields from their defaults.
const WeaponsConfig ShipLike{Kind::Ship,    &S::WeaponDevice,   &S::WeaponCount, &S::WeaponDis,
                             &S::WeaponTurrets, &S::WeaponAmmo, &S::WeaponArmor, &S::WeaponFacing};
const WeaponsConfig AircraftLike{Kind::Aircraft, &A::WeaponDevice, &A::WeaponCount, nullptr, nullptr, nullptr,
                                 nullptr,        &A::WeaponFacing, FacingItems::Aircraft, DeviceItems::Devices,
                                 false};
// Locations have a Dis column but no turret, ammo, armor or facing column. Their facing list holds
// only "none", and their device list holds the devices followed by the aircraft.
const WeaponsConfig LocationLike{Kind::Location, &L::WeaponDevice, &L::WeaponCount, &L::WeaponDis, nullptr,
                                 nullptr,        nullptr,          nullptr,          FacingItems::NoneOnly,
                                 DeviceItems::DevicesAndAircraft};
const WeaponsConfig ClassLike{Kind::ShipClass, &C::WeaponDevice, &C::WeaponCount, nullptr,
                              &C::WeaponTurrets, &C::WeaponAmmo, &C::WeaponArmor, &C::WeaponFacing};

class WeaponsPanelTest : public AppTest {
protected:
    void SetUp() override {
        loadSlot();
        main().WeaponsPanel.show();
    }
    WeaponSlots& panel() { return main().weapons(); }
    ui::Edit& edit(const std::string& name) { return find<ui::Edit>(name); }
    ui::ComboBox& combo(const std::string& name) { return find<ui::ComboBox>(name); }
    // Mimics a user's edit: set the text as a user would, then call the panel's change handler
    // with the box as the sender.
    void type(const WeaponsConfig& c, int row, const std::string& box, const std::string& text) {
        edit(box).userSetText(text);
        panel().deviceChange(c, row, &edit(box));
    }
    // Same as type but for a combo: pick the item, then call the selection handler with the combo
    // as the sender.
    void choose(const WeaponsConfig& c, int row, const std::string& list, int item) {
        combo(list).pick(item);
        panel().selectWeaponsData(c, row, &combo(list));
    }
};

TEST_F(WeaponsPanelTest, EachConfigurationGetsItsListsFixedTextsAndEnabling) {
    struct Case {
        const char* screen;
        const WeaponsConfig* config;
        int devices;
        int facings;
        const char* lastFacing;
        const char* dis;  // fixed text, or nullptr when enabled
        const char* na;   // fixed text of turrets, ammo and armor, or nullptr
    };
    const Case cases[] = {
        {"classes", &ClassLike, 1000, 10, "09- none", "00", nullptr},
        {"ships", &ShipLike, 1000, 10, "09- none", nullptr, nullptr},
        {"aircraft", &AircraftLike, 1000, 13, "12- XT", "00", "NA"},
        {"locations", &LocationLike, 1250, 1, "none", nullptr, "NA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // Each pass rebuilds the lists and the enabling for one configuration, overwriting the
        // previous one.
        panel().prepare(*c.config);
        const auto& devices = combo("w_DC1").items();
        const auto& facings = combo("w_Facing1").items();
        EXPECT_EQ(devices->count(), c.devices);
        EXPECT_EQ(facings->count(), c.facings);
        EXPECT_EQ(facings->at(c.facings - 1), c.lastFacing);
        for (int k = 1; k <= 10; ++k) {
            const std::string n = std::to_string(k);
            // The item lists are compared as handles, so all ten slots must share slot 1's lists
            // rather than hold copies.
            EXPECT_EQ(combo("w_DC" + n).items(), devices);
            EXPECT_EQ(combo("w_Facing" + n).items(), facings);
            for (const char* always : {"w_DN", "w_NW"}) EXPECT_TRUE(edit(always + n).enabled());
            EXPECT_TRUE(combo("w_DC" + n).enabled());
            EXPECT_TRUE(combo("w_Facing" + n).enabled());
            EXPECT_EQ(edit("w_D" + n).enabled(), c.dis == nullptr);
            if (c.dis) {
                EXPECT_EQ(edit("w_D" + n).text(), c.dis);
            }
            for (const char* family : {"w_Turrets", "w_Ammo", "w_Armor"}) {
                EXPECT_EQ(edit(family + n).enabled(), c.na == nullptr) << family << k;
                if (c.na) {
                    EXPECT_EQ(edit(family + n).text(), c.na) << family << k;
                }
            }
        }
    }
}

TEST_F(WeaponsPanelTest, LocationSlotsHoldDevicesAndAircraftInTwoBytes) {
    panel().prepare(LocationLike);
    const auto& items = combo("w_DC1").items();
    // Each item is "number- name" with the name cut to 20 characters. Index 999 is the last
    // device, and 1000 starts the aircraft, so 1005 is aircraft 5.
    EXPECT_EQ(items->at(999), format("999- %.20s", st.db.device.name(999).c_str()));
    EXPECT_EQ(items->at(1000), format("1000- %.20s", st.db.aircraft.name(0).c_str()));
    EXPECT_EQ(items->at(1005), format("1005- %.20s", st.db.aircraft.name(5).c_str()));

    const int row = 40;
    panel().show(LocationLike, row);
    type(LocationLike, row, "w_DN2", "1005");
    EXPECT_EQ(st.db.location.get(L::WeaponDevice, row, 1), 1005);
    EXPECT_EQ(combo("w_DC2").itemIndex(), 1005);
    // The value 2000 is past the 1250 items. It is stored as typed, the combo selects nothing, and
    // the text is kept.
    type(LocationLike, row, "w_DN2", "2000");
    EXPECT_EQ(st.db.location.get(L::WeaponDevice, row, 1), 2000);
    EXPECT_EQ(combo("w_DC2").itemIndex(), -1);
    EXPECT_EQ(edit("w_DN2").text(), "2000");
    choose(LocationLike, row, "w_DC3", 1249);
    EXPECT_EQ(st.db.location.get(L::WeaponDevice, row, 2), 1249);
    EXPECT_EQ(combo("w_DC3").itemIndex(), 1249);
    EXPECT_EQ(edit("w_DN3").text(), "1249");

    // The facing lists show their one item and store nothing.
    st.db.location.set(L::WeaponCount, row, 0, 3);
    // The record is shown again so the combos reread the stored values.
    panel().show(LocationLike, row);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(combo("w_Facing" + std::to_string(k)).itemIndex(), 0);
    const auto before = snapshot();
    // Picking the only facing writes nothing, because the location config has no facing column.
    choose(LocationLike, row, "w_Facing4", 0);
    EXPECT_TRUE(snapshot() == before);
    // Dis has a column here, two bytes wide.
    type(LocationLike, row, "w_D4", "70000");
    // The Dis column is two bytes wide, so 70000 is stored as 70000 - 65536 = 4464.
    EXPECT_EQ(st.db.location.get(L::WeaponDis, row, 3), 70000 - 65536);
}

// Page 2 shows slots 11 to 20, so box 1 is slot index 10 and box 2 is slot index 11.
TEST_F(WeaponsPanelTest, TenSlotScreensIgnoreThePageAndTwentySlotScreensFollowIt) {
    st.WeaponsPage = 2;
    panel().prepare(ShipLike);
    EXPECT_EQ(main().bPage.caption(), "11-20");
    EXPECT_EQ(find<ui::Label>("w_L1").caption(), "Wpn 11");
    type(ShipLike, 7, "w_D2", "3");
    EXPECT_EQ(st.db.ship.get(S::WeaponDis, 7, 11), 3);
    type(ShipLike, 7, "w_Turrets2", "7");
    EXPECT_EQ(st.db.ship.get(S::WeaponTurrets, 7, 11), 7);

    // The aircraft screen has ten slots, so the caption and labels start at 1 even though
    // WeaponsPage is still 2.
    panel().prepare(AircraftLike);
    EXPECT_EQ(main().bPage.caption(), "1-10");
    EXPECT_EQ(find<ui::Label>("w_L1").caption(), "Wpn 1");
    EXPECT_EQ(find<ui::Label>("w_L10").caption(), "Wpn 10");
    // Slot index 9 is box 10. Its count of 2 shows as "02", and its facing 12 selects item 12.
    st.db.aircraft.set(A::WeaponCount, 9, 2, 9);
    st.db.aircraft.set(A::WeaponFacing, 9, 12, 9);
    panel().show(AircraftLike, 9);
    EXPECT_EQ(combo("w_Facing10").itemIndex(), 12);
    EXPECT_EQ(edit("w_NW10").text(), "02");
    // The count is one byte wide, so 300 is stored as 300 - 256 = 44.
    type(AircraftLike, 9, "w_NW1", "300");
    EXPECT_EQ(st.db.aircraft.get(A::WeaponCount, 9, 0), 44);
    choose(AircraftLike, 9, "w_Facing1", 11);
    EXPECT_EQ(st.db.aircraft.get(A::WeaponFacing, 9, 0), 11);
    EXPECT_EQ(st.WeaponsPage, 2) << "kept for the next twenty-slot screen";

    // Boxes without a column on the screen store nothing, even when written.
    const auto before = snapshot();
    // The boxes are written without any text change; because aircraft have no column for them, the
    // snapshot stays the same.
    for (const char* box : {"w_D1", "w_Turrets1", "w_Ammo1", "w_Armor1"}) panel().deviceChange(AircraftLike, 9, &edit(box));
    EXPECT_TRUE(snapshot() == before);
}

// A slot whose count is 0 shows no facing (index -1), even though facing 3 is stored.
TEST_F(WeaponsPanelTest, TypingACountDoesNotShowTheFacingUntilTheRecordIsShownAgain) {
    panel().prepare(ShipLike);
    st.db.ship.set(S::WeaponCount, 5, 0, 0);
    st.db.ship.set(S::WeaponFacing, 5, 3, 0);
    panel().show(ShipLike, 5);
    EXPECT_EQ(combo("w_Facing1").itemIndex(), -1);
    st.UnsavedChanges = false;
    type(ShipLike, 5, "w_NW1", "2");
    // Typing the count stores it and marks unsaved changes, but leaves the facing combo alone
    // until show rereads the record and selects 3.
    EXPECT_EQ(combo("w_Facing1").itemIndex(), -1);
    EXPECT_TRUE(st.UnsavedChanges);
    panel().show(ShipLike, 5);
    EXPECT_EQ(combo("w_Facing1").itemIndex(), 3);
}

}  // namespace
}  // namespace vesk::apptest
