#include "records/record_kinds.h"

#include "data/layouts.h"

namespace vesk {

const RecordKind& shipRecords() {
    using S = ShipTable;
    static const RecordKind kind{
        .kind = Kind::Ship,
        .singular = "ship",
        .carried = {&S::Name, &S::ExpNight, &S::ExpDay, &S::BaseLocation, &S::TaskForce, &S::WeaponDevice,
                    &S::WeaponCount, &S::WeaponFacing, &S::WeaponAmmo, &S::WeaponTurrets, &S::WeaponArmor,
                    &S::Fuel, &S::BlockCount, &S::Fires, &S::Damage, &S::Flooding, &S::Captain, &S::ClassIndex,
                    &S::Nationality, &S::Delay, &S::Sunk, &S::WeaponDis},
        .references =
            {
                // Air groups aboard ship s hold ShipLocationBase + s; 4000
                // itself is no ship, and lower values are locations.
                {.table = Kind::AirGroup, .column = &AirGroupTable::Location, .firstRow = 0,
                 .lastRow = AirGroupTable::Rows - 1, .base = ShipLocationBase, .minValue = ShipLocationBase + 1,
                 .maxValue = ShipLocationBase + S::Rows - 1},
            },
        // A ship without a class heads a fleet: the count of ships after it
        // that Insert, Remove and Move take along.
        .block = {.headColumn = &S::ClassIndex, .countColumn = &S::BlockCount, .enabled = true, .moves = true},
    };
    return kind;
}

}  // namespace vesk
