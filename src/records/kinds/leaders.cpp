#include "records/record_kinds.h"

#include "data/layouts.h"

namespace vesk {

const RecordKind& leaderRecords() {
    using L = LeaderTable;
    // Only 1 to 19999 names a leader row. A pilot's negative or too-large
    // value, and any unit value past the last leader, is no leader and is
    // never renumbered into one.
    auto leaderColumn = [](Kind table, const Column& column, int rows) {
        return ReferenceRule{.table = table, .column = &column, .firstRow = 0, .lastRow = rows - 1,
                             .minValue = 1, .maxValue = L::Rows - 1};
    };
    static const RecordKind kind{
        .kind = Kind::Leader,
        .singular = "leader",
        .carried = {&L::Name, &L::Rank, &L::Skill, &L::Morale, &L::Naval, &L::Air, &L::Land, &L::Admin,
                    &L::Aggression, &L::Nationality, &L::PoliticalValue, &L::Type, &L::Delay},
        .references =
            {
                leaderColumn(Kind::Pilot, PilotTable::Command, PilotTable::Rows),
                leaderColumn(Kind::AirGroup, AirGroupTable::Commander, AirGroupTable::Rows),
                leaderColumn(Kind::Location, LocationTable::Leader, LocationTable::Rows),
                leaderColumn(Kind::Ship, ShipTable::Captain, ShipTable::Rows),
            },
    };
    return kind;
}

}  // namespace vesk
