#include "records/record_kinds.h"

#include "data/fixups.h"
#include "data/layouts.h"

namespace vesk {

namespace {

// The last location row a reference can name; 4000 and above mean a ship
// (air groups) or nothing at all, and never change.
constexpr std::int64_t LastLocation = LocationTable::Rows - 1;

// A named location marked with experience 234 keeps in its block count the
// location its ships are moved to when the slot is saved. On any other row
// the count is plain data (on a row without a name it is a block length).
bool holdsShipsTarget(const Table& location, int row) {
    return location.data()[std::size_t(NameLength) * std::size_t(row)] != 0 &&
           location.get(LocationTable::Experience, row) == ShipTransferMark;
}

}  // namespace

const RecordKind& locationRecords() {
    using L = LocationTable;
    static const RecordKind kind{
        .kind = Kind::Location,
        .singular = "location",
        .carried = {&L::Name,         &L::Type,          &L::Hidden84000,   &L::LocX,          &L::LocY,
                    &L::WeaponDevice, &L::BlockCount,    &L::Capacity,      &L::Damage,        &L::Hidden304000,
                    &L::HQ,           &L::Leader,        &L::Suffix,        &L::Experience,    &L::Morale,
                    &L::Port,         &L::PortBuild,     &L::Airfield,      &L::AirfieldBuild, &L::Hidden460000,
                    &L::Nationality,  &L::WeaponCount,   &L::WeaponDis,     &L::Stance,        &L::Retirement,
                    &L::Reaction,     &L::Hidden804000,  &L::PortDamage,    &L::ServiceDamage, &L::RunwayDamage,
                    &L::DestHexX,     &L::DestHexY,      &L::Destination,   &L::HomeBase,      &L::Delay,
                    &L::DaySupply,    &L::DayFuel,       &L::DayOil,        &L::DayResource,   &L::TravelTime,
                    &L::Fatigue,      &L::Forts,         &L::Formation,     &L::JVic,          &L::AVic,
                    &L::UnitType,     &L::DisabledPercent, &L::LoadUnit,    &L::Readiness,     &L::Target,
                    &L::Fuel,         &L::Supply,        &L::Oil,           &L::Resource},
        .copyOnly = {},
        .references =
            {
                {Kind::AirGroup, &AirGroupTable::Location, 0, AirGroupTable::Rows - 1, 0, 1, LastLocation},
                {Kind::AirGroup, &AirGroupTable::HQ, 0, AirGroupTable::Rows - 1, 0, 1, LastLocation},
                {Kind::AirGroup, &AirGroupTable::Target, 0, AirGroupTable::Rows - 1, 0, 1, LastLocation},
                {Kind::Ship, &ShipTable::BaseLocation, 0, ShipTable::Rows - 1, 0, 1, LastLocation},
                {Kind::Ship, &ShipTable::TaskForce, 0, ShipTable::Rows - 1, 0, 1, LastLocation},
                {Kind::Location, &L::HQ, 0, L::Rows - 1, 0, 1, LastLocation},
                {Kind::Location, &L::Destination, 0, L::Rows - 1, 0, 1, LastLocation},
                {Kind::Location, &L::LoadUnit, 0, L::Rows - 1, 0, 1, LastLocation},
                // A template's devices are passed on by a save: the unit keeps naming it.
                {Kind::Location, &L::Formation, 0, L::Rows - 1, 0, 1, LastLocation},
                {.table = Kind::Location,
                 .column = &L::BlockCount,
                 .firstRow = 0,
                 .lastRow = L::Rows - 1,
                 .base = 0,
                 .minValue = 1,
                 .maxValue = LastLocation,
                 .rowHolds = holdsShipsTarget},
            },
        // A row without a name heads a block of BlockCount further rows.
        .block = {.headColumn = nullptr, .countColumn = &L::BlockCount, .enabled = true},
    };
    return kind;
}

}  // namespace vesk
