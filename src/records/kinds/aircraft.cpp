#include "data/layouts.h"
#include "records/record_kinds.h"

namespace vesk {

const RecordKind& aircraftRecords() {
    using A = AircraftTable;
    constexpr int Last = A::Rows - 1;
    static const RecordKind kind{
        .kind = Kind::Aircraft,
        .singular = "aircraft",
        // The whole record, the two hidden columns included; the save stamps
        // and the untouched bytes stay with their row number.
        .carried = {&A::Name, &A::Type, &A::Hidden5250, &A::MaxAltitude, &A::MaxSpeed, &A::CruiseSpeed, &A::ClimbRate,
                    &A::Maneuver, &A::Endurance, &A::Armor, &A::Durability, &A::WeaponDevice, &A::WeaponCount,
                    &A::WeaponFacing, &A::MaxLoad, &A::FirstMonth, &A::FirstYear, &A::BitMap, &A::BuildRate,
                    &A::Upgrade, &A::Pool, &A::Hidden19250},
        .copyOnly = {},
        .references =
            {
                // Row 0's own upgrade is never renumbered.
                {.table = Kind::Aircraft, .column = &A::Upgrade, .firstRow = 1, .lastRow = Last, .minValue = 1,
                 .maxValue = Last},
                {.table = Kind::AirGroup, .column = &AirGroupTable::AircraftType, .firstRow = 0,
                 .lastRow = AirGroupTable::Rows - 1, .minValue = 1, .maxValue = Last},
                // Location slots below AircraftSlotBase hold devices; the
                // base itself is aircraft row 0, which is no aircraft.
                {.table = Kind::Location, .column = &LocationTable::WeaponDevice, .firstRow = 0,
                 .lastRow = LocationTable::Rows - 1, .base = AircraftSlotBase, .minValue = AircraftSlotBase + 1,
                 .maxValue = AircraftSlotBase + Last},
            },
        .block = {},
    };
    return kind;
}

}  // namespace vesk
