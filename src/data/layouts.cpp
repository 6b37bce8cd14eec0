/*
 * Defines the static TableLayout of each of the eight tables from its column descriptors and
 * opaque byte ranges. Each layout is given a display name, the table's row count and bytes per
 * row, a short string, and two constexpr arrays held in an anonymous namespace. Database builds
 * each of its tables on one of these layouts, and layoutOf returns them by kind. In all eight
 * lists SlotStamp is the last column.
 */
#include "data/layouts.h"

namespace vesk {

// The column lists are in offset order; the layout test checks that they and
// the opaque ranges tile each block exactly.

namespace {
// In the device columns, ZeroStamp sits between BuildRate and Pool rather than beside SlotStamp.
// The two stamp columns that setSaveStamps writes in row 0 therefore need not be adjacent.
constexpr Column deviceTableColumns[] = {
    DeviceTable::Name,
    DeviceTable::Type,
    DeviceTable::LoadCost,
    DeviceTable::Range,
    DeviceTable::Effect,
    DeviceTable::Penetration,
    DeviceTable::Accuracy,
    DeviceTable::Available,
    DeviceTable::Upgrade,
    DeviceTable::DudRate,
    DeviceTable::Ceiling,
    DeviceTable::Armor,
    DeviceTable::AntiArmor,
    DeviceTable::AntiSoft,
    DeviceTable::BuildRate,
    DeviceTable::ZeroStamp,
    DeviceTable::Pool,
    DeviceTable::SlotStamp,
};
// These ranges stay in each row block without a column. Together with the columns they must cover
// every byte of the block, so adding a column means shrinking or splitting one of them.
constexpr OpaqueRange deviceTableOpaque[] = {
    DeviceTable::Opaque36000,
    DeviceTable::Opaque57000,
};
}  // namespace
// The arrays are constexpr with static storage, so the layout can refer to them for the whole run
// of the program.
const TableLayout DeviceTable::layout{"DeviceTable", Rows, BytesPerRow, "tqd", deviceTableColumns, deviceTableOpaque};

namespace {
// In the ship-class columns, Type and BitMap are the pair markShipClassBitmaps reads and writes: a
// class with Type > 0 and BitMap 0 gets BitMap 1.
constexpr Column shipClassTableColumns[] = {
    ShipClassTable::Name,
    ShipClassTable::Type,
    ShipClassTable::Hidden42000,
    ShipClassTable::MaxSpeed,
    ShipClassTable::CruiseSpeed,
    ShipClassTable::Maneuver,
    ShipClassTable::Endurance,
    ShipClassTable::Fuel,
    ShipClassTable::Durability,
    ShipClassTable::WeaponDevice,
    ShipClassTable::WeaponCount,
    ShipClassTable::WeaponFacing,
    ShipClassTable::WeaponAmmo,
    ShipClassTable::WeaponTurrets,
    ShipClassTable::Capacity,
    ShipClassTable::FirstMonth,
    ShipClassTable::BeltArmor,
    ShipClassTable::DeckArmor,
    ShipClassTable::TowerArmor,
    ShipClassTable::WeaponArmor,
    ShipClassTable::FirstYear,
    ShipClassTable::BitMap,
    ShipClassTable::Upgrade,
    ShipClassTable::ZeroStamp,
    ShipClassTable::SlotStamp,
};
constexpr OpaqueRange shipClassTableOpaque[] = {
    ShipClassTable::Opaque64000,
    ShipClassTable::Opaque188000,
    ShipClassTable::Opaque420000,
};
}  // namespace
const TableLayout ShipClassTable::layout{"ShipClassTable", Rows, BytesPerRow, "tqc", shipClassTableColumns, shipClassTableOpaque};

namespace {
// In the ship columns, TaskForce and BaseLocation are what fixShipBases rewrites on save.
// BaseLocation is read there as a location row number, and a positive TaskForce clears it.
constexpr Column shipTableColumns[] = {
    ShipTable::Name,
    ShipTable::ExpNight,
    ShipTable::ExpDay,
    ShipTable::BaseLocation,
    ShipTable::TaskForce,
    ShipTable::WeaponDevice,
    ShipTable::WeaponCount,
    ShipTable::WeaponFacing,
    ShipTable::WeaponAmmo,
    ShipTable::WeaponTurrets,
    ShipTable::WeaponArmor,
    ShipTable::Fuel,
    ShipTable::BlockCount,
    ShipTable::Fires,
    ShipTable::Damage,
    ShipTable::Flooding,
    ShipTable::Captain,
    ShipTable::ClassIndex,
    ShipTable::Nationality,
    ShipTable::Delay,
    ShipTable::Sunk,
    ShipTable::ZeroStamp,
    ShipTable::WeaponDis,
    ShipTable::SlotStamp,
};
constexpr OpaqueRange shipTableOpaque[] = {
    ShipTable::Opaque200000,
    ShipTable::Opaque1770000,
    ShipTable::Opaque1850000,
    ShipTable::Opaque2170000,
};
}  // namespace
const TableLayout ShipTable::layout{"ShipTable", Rows, BytesPerRow, "tqs", shipTableColumns, shipTableOpaque};

namespace {
// WeaponDevice, WeaponCount and WeaponFacing in the aircraft columns must keep the same bytes per
// row as the air-group columns of those names. The static_asserts in copyAircraftSlots stop the
// build if either layout changes them.
constexpr Column aircraftTableColumns[] = {
    AircraftTable::Name,
    AircraftTable::Type,
    AircraftTable::Hidden5250,
    AircraftTable::MaxAltitude,
    AircraftTable::MaxSpeed,
    AircraftTable::CruiseSpeed,
    AircraftTable::ClimbRate,
    AircraftTable::Maneuver,
    AircraftTable::Endurance,
    AircraftTable::Armor,
    AircraftTable::Durability,
    AircraftTable::WeaponDevice,
    AircraftTable::WeaponCount,
    AircraftTable::WeaponFacing,
    AircraftTable::MaxLoad,
    AircraftTable::FirstMonth,
    AircraftTable::FirstYear,
    AircraftTable::BuildRate,
    AircraftTable::BitMap,
    AircraftTable::Upgrade,
    AircraftTable::Pool,
    AircraftTable::Hidden19250,
    AircraftTable::ZeroStamp,
    AircraftTable::SlotStamp,
};
constexpr OpaqueRange aircraftTableOpaque[] = {
    AircraftTable::Opaque20250,
};
}  // namespace
const TableLayout AircraftTable::layout{"AircraftTable", Rows, BytesPerRow, "tqa", aircraftTableColumns, aircraftTableOpaque};

namespace {
// In the air-group columns, Target through Max are the seven fields ResetAirGroupDefaults
// overwrites for every group. AircraftType names the aircraft row whose three weapon-slot arrays
// the group copies.
constexpr Column airGroupTableColumns[] = {
    AirGroupTable::Name,
    AirGroupTable::Type,
    AirGroupTable::AircraftType,
    AirGroupTable::Commander,
    AirGroupTable::HQ,
    AirGroupTable::Hidden78000,
    AirGroupTable::Location,
    AirGroupTable::WeaponDevice,
    AirGroupTable::WeaponCount,
    AirGroupTable::WeaponFacing,
    AirGroupTable::Morale,
    AirGroupTable::Experience,
    AirGroupTable::Ready,
    AirGroupTable::Damaged,
    AirGroupTable::Nationality,
    AirGroupTable::Hidden192000,
    AirGroupTable::Target,
    AirGroupTable::Mission,
    AirGroupTable::Altitude,
    AirGroupTable::Secondary,
    AirGroupTable::NightDay,
    AirGroupTable::Search,
    AirGroupTable::Max,
    AirGroupTable::Delay,
    AirGroupTable::ZeroStamp,
    AirGroupTable::Kamikaze,
    AirGroupTable::Upgrade,
    AirGroupTable::SlotStamp,
};
constexpr OpaqueRange airGroupTableOpaque[] = {
    AirGroupTable::Opaque249000,
};
}  // namespace
const TableLayout AirGroupTable::layout{"AirGroupTable", Rows, BytesPerRow, "tqg", airGroupTableColumns, airGroupTableOpaque};

namespace {
// The pilot columns are the shortest list, backed by a single opaque range.
constexpr Column pilotTableColumns[] = {
    PilotTable::Name,
    PilotTable::Rank,
    PilotTable::Experience,
    PilotTable::Group,
    PilotTable::Delay,
    PilotTable::Command,
    PilotTable::ZeroStamp,
    PilotTable::SlotStamp,
};
constexpr OpaqueRange pilotTableOpaque[] = {
    PilotTable::Opaque900000,
};
}  // namespace
const TableLayout PilotTable::layout{"PilotTable", Rows, BytesPerRow, "tqp", pilotTableColumns, pilotTableOpaque};

namespace {
// In the leader columns, ZeroStamp comes before PoliticalValue and Type, so here too the stamp
// columns are not adjacent.
constexpr Column leaderTableColumns[] = {
    LeaderTable::Name,
    LeaderTable::Rank,
    LeaderTable::Skill,
    LeaderTable::Morale,
    LeaderTable::Naval,
    LeaderTable::Air,
    LeaderTable::Land,
    LeaderTable::Admin,
    LeaderTable::Aggression,
    LeaderTable::Nationality,
    LeaderTable::Delay,
    LeaderTable::ZeroStamp,
    LeaderTable::PoliticalValue,
    LeaderTable::Type,
    LeaderTable::SlotStamp,
};
constexpr OpaqueRange leaderTableOpaque[] = {
    LeaderTable::Opaque580000,
    LeaderTable::Opaque780000,
};
}  // namespace
const TableLayout LeaderTable::layout{"LeaderTable", Rows, BytesPerRow, "tqh", leaderTableColumns, leaderTableOpaque};

namespace {
// In the location columns, WeaponDevice and WeaponCount lie far apart in the row, so
// formationScore and inheritFormationDevices reach each one through its own column. Capacity holds
// the template marks 220 and 221 and must stay one byte per row, as findFormation asserts.
// Formation stores the chosen template row. LegacyFuel and LegacySupply are emptied into Fuel and
// Supply on load, and Experience and BlockCount carry the ship-transfer mark 234 and its target
// row.
constexpr Column locationTableColumns[] = {
    LocationTable::Name,
    LocationTable::Type,
    LocationTable::Hidden84000,
    LocationTable::LocX,
    LocationTable::LocY,
    LocationTable::WeaponDevice,
    LocationTable::BlockCount,
    LocationTable::Capacity,
    LocationTable::Damage,
    LocationTable::LegacyFuel,
    LocationTable::LegacySupply,
    LocationTable::Hidden304000,
    LocationTable::HQ,
    LocationTable::Leader,
    LocationTable::Suffix,
    LocationTable::Experience,
    LocationTable::Morale,
    LocationTable::Port,
    LocationTable::PortBuild,
    LocationTable::Airfield,
    LocationTable::AirfieldBuild,
    LocationTable::Hidden460000,
    LocationTable::Nationality,
    LocationTable::WeaponCount,
    LocationTable::WeaponDis,
    LocationTable::Stance,
    LocationTable::Retirement,
    LocationTable::Reaction,
    LocationTable::Hidden804000,
    LocationTable::PortDamage,
    LocationTable::ServiceDamage,
    LocationTable::RunwayDamage,
    LocationTable::DestHexX,
    LocationTable::DestHexY,
    LocationTable::Destination,
    LocationTable::HomeBase,
    LocationTable::Delay,
    LocationTable::DaySupply,
    LocationTable::DayFuel,
    LocationTable::DayOil,
    LocationTable::DayResource,
    LocationTable::ZeroStamp,
    LocationTable::TravelTime,
    LocationTable::Fatigue,
    LocationTable::Forts,
    LocationTable::Formation,
    LocationTable::JVic,
    LocationTable::AVic,
    LocationTable::UnitType,
    LocationTable::DisabledPercent,
    LocationTable::LoadUnit,
    LocationTable::Readiness,
    LocationTable::Target,
    LocationTable::Fuel,
    LocationTable::Supply,
    LocationTable::Oil,
    LocationTable::Resource,
    LocationTable::SlotStamp,
};
// The location table has four opaque ranges, more than any other table here, spread between its
// many columns.
constexpr OpaqueRange locationTableOpaque[] = {
    LocationTable::Opaque312000,
    LocationTable::Opaque360000,
    LocationTable::Opaque380000,
    LocationTable::Opaque1036000,
};
}  // namespace
// fixups.cpp and formation.cpp use this layout more than any other, so changing a column's width
// or per-row count here reaches their static_asserts and byte comparisons.
const TableLayout LocationTable::layout{"LocationTable", Rows, BytesPerRow, "tql", locationTableColumns, locationTableOpaque};
}  // namespace vesk
