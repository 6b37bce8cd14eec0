// The aircraft screen: the aircraft types that air groups fly, with their
// ten weapon slots on the weapons panel and the button that hands a type's
// loadout to every group flying it.
#include <array>
#include <string_view>

#include "data/layouts.h"
#include "records/record_kinds.h"
#include "records/weapon_updates.h"
#include "screens/air_ground/aircraft_weapons.h"
#include "screens/weapons_panel.h"

namespace vesk {

namespace {

using F = FieldSpec;
using A = AircraftTable;

// Aircraft roles by stored value; the form has always shown the last one
// without the blank before its hyphen.
constexpr std::array<std::string_view, 13> AircraftRole = {
    "01 - fighter",  "02 - fighter bomber", "03 - night fighter", "04 - dive bomber", "05 - level bomber",
    "06 - recon",    "07 - jet fighter",    "08 - electronic warfare", "09 - transport", "10 - patrol",
    "11 - float-plane", "12 - float-fighter", "13- torpedo bomber"};

// Name, role and upgrade on top; below them three columns of edits:
// flight (speeds, climb, altitude, manoeuvre, endurance), build (durability,
// armor, load, bitmap) and service (first month and year, build rate,
// pool). Listed in the order edits are matched.
constexpr int Col1 = 90, Col2 = 225, Col3 = 360;
constexpr int Row(int i) { return 5 + 25 * i; }
constexpr int UpgradeWidth = 200;
// "Max Altitude:" needs more than the default; the first column has the room.
constexpr int WideLabel = 80;
constexpr int UpdateLeft = Col3, UpdateTop = Row(7) - 3, UpdateWidth = UpgradeWidth, UpdateHeight = 24;

ScreenSpec aircraftSpec() {
    return ScreenSpec{
        .number = AircraftScreen,
        .caption = "Aircraft",
        .kind = Kind::Aircraft,
        .selection = &SharedState::AircraftSelection,
        .panel = "AircraftPanel",
        .nameLabel = "Aircraft name:",
        .nameEdit = "tAircraftName",
        .nameLeft = Col1,
        .nameTop = Row(0),
        .nameWidth = 150,
        .fields = {
            {.label = "Type:", .control = "a_Type", .column = &A::Type, .type = F::Type::List, .left = Col1, .top = Row(1), .width = 150},
            {.label = "Upgrade:", .control = "a_Upgrade", .column = &A::Upgrade, .type = F::Type::List, .left = Col3, .top = Row(1), .width = UpgradeWidth, .ownRows = true},
            {.label = "Max Spd:", .control = "a_MaxSpeed", .column = &A::MaxSpeed, .left = Col1, .top = Row(2), .labelWidth = WideLabel},
            {.label = "Cruise Spd:", .control = "a_CruiseSpeed", .column = &A::CruiseSpeed, .left = Col1, .top = Row(3), .labelWidth = WideLabel},
            {.label = "Climb Rate:", .control = "a_ClimbRate", .column = &A::ClimbRate, .left = Col1, .top = Row(4), .labelWidth = WideLabel},
            {.label = "Max Altitude:", .control = "a_MaxAltitude", .column = &A::MaxAltitude, .left = Col1, .top = Row(5), .labelWidth = WideLabel},
            {.label = "Manuever:", .control = "a_Manuever", .column = &A::Maneuver, .left = Col1, .top = Row(6), .labelWidth = WideLabel},
            {.label = "Durability:", .control = "a_Durability", .column = &A::Durability, .left = Col2, .top = Row(2)},
            {.label = "Endurance:", .control = "a_Endurance", .column = &A::Endurance, .left = Col1, .top = Row(7), .labelWidth = WideLabel},
            {.label = "Armor:", .control = "a_Armor", .column = &A::Armor, .left = Col2, .top = Row(3)},
            {.label = "Max Load:", .control = "a_MaxLoad", .column = &A::MaxLoad, .left = Col2, .top = Row(4)},
            {.label = "First Month:", .control = "a_Month", .column = &A::FirstMonth, .left = Col3, .top = Row(2), .maxLength = 2},
            {.label = "First Year:", .control = "a_Year", .column = &A::FirstYear, .left = Col3, .top = Row(3), .maxLength = 2},
            {.label = "Build Rate:", .control = "a_Build", .column = &A::BuildRate, .left = Col3, .top = Row(4)},
            {.label = "Bit Map:", .control = "a_Bitmap", .column = &A::BitMap, .left = Col2, .top = Row(5)},
            {.label = "Pool:", .control = "a_Pool", .column = &A::Pool, .left = Col3, .top = Row(5)},
        },
        .records = &aircraftRecords(),
    };
}

const WeaponsConfig& aircraftTypeWeapons() {
    static const WeaponsConfig config =
        aircraftWeapons(Kind::Aircraft, A::WeaponDevice, A::WeaponCount, A::WeaponFacing);
    return config;
}

class AircraftScreenImpl : public WeaponsScreen {
public:
    explicit AircraftScreenImpl(ScreenHost& host) : WeaponsScreen(host, aircraftSpec(), aircraftTypeWeapons()) {
        auto& type = host.form().find<ui::ComboBox>("a_Type");
        for (std::string_view role : AircraftRole) type.add(std::string(role));
        auto& update = host.form().add<ui::Button>(&panel({}), "bAirUpdate", UpdateLeft, UpdateTop, UpdateWidth,
                                                   UpdateHeight);
        update.setCaption("Update Weapons for All Groups");
        update.onClick = [this](ui::Component* sender) { UpdateAir(sender); };
    }

    // Gives every air group of the current aircraft type the type's weapon
    // slots.
    void UpdateAir(ui::Component*) {
        if (updateGroupWeapons(st().db, currentRow())) st().UnsavedChanges = true;
    }
};

}  // namespace

std::unique_ptr<Screen> makeAircraftScreen(ScreenHost& host) { return std::make_unique<AircraftScreenImpl>(host); }

}  // namespace vesk
