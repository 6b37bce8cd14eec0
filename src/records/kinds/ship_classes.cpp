#include "records/record_kinds.h"

#include "data/layouts.h"

namespace vesk {

const RecordKind& shipClassRecords() {
    using C = ShipClassTable;
    static const RecordKind kind{
        .kind = Kind::ShipClass,
        .singular = "ship class",
        .carried = {&C::Name, &C::Type, &C::MaxSpeed, &C::CruiseSpeed, &C::Maneuver, &C::Endurance, &C::Fuel,
                    &C::Upgrade, &C::Durability, &C::Capacity, &C::FirstMonth, &C::BeltArmor, &C::DeckArmor,
                    &C::TowerArmor, &C::FirstYear, &C::BitMap, &C::WeaponDevice, &C::WeaponCount,
                    &C::WeaponFacing, &C::WeaponAmmo, &C::WeaponTurrets, &C::WeaponArmor},
        // Stays with its row number through Insert and Remove.
        .copyOnly = {&C::Hidden42000},
        .references =
            {
                // Negative classes are no reference and are never renumbered.
                {.table = Kind::Ship, .column = &ShipTable::ClassIndex, .firstRow = 0,
                 .lastRow = ShipTable::Rows - 1, .minValue = 1, .maxValue = C::Rows - 1},
            },
    };
    return kind;
}

}  // namespace vesk
