#include "records/record_kinds.h"

#include "data/layouts.h"

namespace vesk {

const RecordKind& airGroupRecords() {
    using G = AirGroupTable;
    static const RecordKind kind{
        .kind = Kind::AirGroup,
        .singular = "air group",
        // Every column a group is made of. Hidden192000 and the two save
        // stamps are bound to the row position (only the air-group sort
        // moves them), so Insert, Remove and Move leave them in place.
        .carried = {&G::Name, &G::Type, &G::AircraftType, &G::Commander, &G::HQ, &G::Hidden78000,
                    &G::Location, &G::WeaponDevice, &G::WeaponCount, &G::WeaponFacing, &G::Morale,
                    &G::Experience, &G::Ready, &G::Damaged, &G::Nationality, &G::Target, &G::Mission,
                    &G::Altitude, &G::Secondary, &G::NightDay, &G::Search, &G::Max, &G::Delay, &G::Kamikaze,
                    &G::Upgrade},
        .references =
            {
                // Pilots follow their group. Negative values and values past
                // the last group name no group and stay as they are.
                {.table = Kind::Pilot, .column = &PilotTable::Group, .firstRow = 0,
                 .lastRow = PilotTable::Rows - 1, .minValue = 1, .maxValue = G::Rows - 1},
            },
    };
    return kind;
}

}  // namespace vesk
