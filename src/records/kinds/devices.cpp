/*
 * Describes the device kind. It lists the columns that move with a device record and every column
 * elsewhere that names a device row, so devices can be rearranged while those references follow.
 */
#include "records/record_kinds.h"

#include "data/layouts.h"

namespace vesk {

const RecordKind& deviceRecords() {
    using D = DeviceTable;
    // A one-byte slot in every unit table, except the locations' two-byte
    // slots, whose values from AircraftSlotBase on name aircraft types.
    auto oneByteSlots = [](Kind table, const Column& column, int rows) {
        // The rule covers every row of the unit table but renumbers only values from 1 to
        // OneByteDeviceMax. A value of 0, or one above that maximum, stays as it is.
        return ReferenceRule{.table = table, .column = &column, .firstRow = 0, .lastRow = rows - 1,
                             .minValue = 1, .maxValue = OneByteDeviceMax};
    };
    // Built on the first call and then shared. The device Upgrade rule starts at row 1, so row 0's
    // upgrade is never renumbered. The location rule ends below AircraftSlotBase because higher
    // slot values name aircraft, which the aircraft kind renumbers.
    static const RecordKind kind{
        .kind = Kind::Device,
        .singular = "device",
        .carried = {&D::Name, &D::Type, &D::LoadCost, &D::Range, &D::Effect, &D::Penetration, &D::Accuracy,
                    &D::DudRate, &D::Ceiling, &D::Armor, &D::AntiArmor, &D::AntiSoft, &D::Available, &D::Upgrade,
                    &D::BuildRate, &D::Pool},
        .references =
            {
                {.table = Kind::Device, .column = &D::Upgrade, .firstRow = 1, .lastRow = D::Rows - 1,
                 .minValue = 1, .maxValue = D::Rows - 1},
                oneByteSlots(Kind::ShipClass, ShipClassTable::WeaponDevice, ShipClassTable::Rows),
                oneByteSlots(Kind::Ship, ShipTable::WeaponDevice, ShipTable::Rows),
                oneByteSlots(Kind::Aircraft, AircraftTable::WeaponDevice, AircraftTable::Rows),
                oneByteSlots(Kind::AirGroup, AirGroupTable::WeaponDevice, AirGroupTable::Rows),
                {.table = Kind::Location, .column = &LocationTable::WeaponDevice, .firstRow = 0,
                 .lastRow = LocationTable::Rows - 1, .minValue = 1, .maxValue = AircraftSlotBase - 1},
            },
    };
    return kind;
}

}  // namespace vesk
