/*
 * Declares, once per kind, what the shared record engine needs for that kind. This is the columns
 * each row carries, the columns that stay with their row number, and the columns of other tables
 * (or its own) whose values refer to the kind's rows. Each accessor builds its RecordKind on the
 * first call as a function-local static and returns that same object afterwards.
 */
#include "screens/record_kinds.h"

#include "data/layouts.h"

namespace vesk {

namespace {

// A one-byte device slot can name devices 1 to 255 only.
constexpr std::int64_t OneByteDeviceMax = 255;

}  // namespace

// Devices carry sixteen columns and are referred to from six places: their own Upgrade column and
// the weapon-device slots of ship classes, ships, aircraft, air groups and locations.
const RecordKind& deviceRecords() {
    using D = DeviceTable;
    // Initialised on the first call only, which C++ guarantees even with concurrent callers, so
    // every caller shares this one object and the returned reference stays valid.
    static const RecordKind kind{
        Kind::Device,
        "device",
        {&D::Name, &D::Type, &D::LoadCost, &D::Range, &D::Effect, &D::Penetration, &D::Accuracy, &D::DudRate,
         &D::Ceiling, &D::Armor, &D::AntiArmor, &D::AntiSoft, &D::Available, &D::Upgrade, &D::BuildRate, &D::Pool},
        {},
        {
            {Kind::Device, &D::Upgrade, 1, D::Rows - 1, 0, 1, D::Rows - 1},
            {Kind::ShipClass, &ShipClassTable::WeaponDevice, 0, ShipClassTable::Rows - 1, 0, 1, OneByteDeviceMax},
            {Kind::Ship, &ShipTable::WeaponDevice, 0, ShipTable::Rows - 1, 0, 1, OneByteDeviceMax},
            {Kind::Aircraft, &AircraftTable::WeaponDevice, 0, AircraftTable::Rows - 1, 0, 1, OneByteDeviceMax},
            {Kind::AirGroup, &AirGroupTable::WeaponDevice, 0, AirGroupTable::Rows - 1, 0, 1, OneByteDeviceMax},
            // Location slots from AircraftSlotBase on hold aircraft types.
            {Kind::Location, &LocationTable::WeaponDevice, 0, LocationTable::Rows - 1, 0, 1, AircraftSlotBase - 1},
        },
        {},
    };
    return kind;
}

// Ship classes carry twenty-two columns, keep Hidden42000 fixed to its row number, and have one
// kind of reference to them: the ships' ClassIndex column.
const RecordKind& shipClassRecords() {
    using C = ShipClassTable;
    static const RecordKind kind{
        Kind::ShipClass,
        "ship class",
        {&C::Name, &C::Type, &C::MaxSpeed, &C::CruiseSpeed, &C::Maneuver, &C::Endurance, &C::Fuel, &C::Upgrade,
         &C::Durability, &C::Capacity, &C::FirstMonth, &C::BeltArmor, &C::DeckArmor, &C::TowerArmor, &C::FirstYear,
         &C::BitMap, &C::WeaponDevice, &C::WeaponCount, &C::WeaponFacing, &C::WeaponAmmo, &C::WeaponTurrets,
         &C::WeaponArmor},
        // Stays with its row number through Insert and Remove.
        {&C::Hidden42000},
        {
            // Negative classes are no reference and are never renumbered.
            {Kind::Ship, &ShipTable::ClassIndex, 0, ShipTable::Rows - 1, 0, 1, C::Rows - 1},
        },
        {},
    };
    return kind;
}

}  // namespace vesk
