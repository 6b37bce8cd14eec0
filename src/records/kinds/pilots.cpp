#include "records/record_kinds.h"

#include "data/layouts.h"

namespace vesk {

// No column of any table names a pilot, so pilot operations renumber
// nothing; a pilot's own air group and leader row travel with him.
const RecordKind& pilotRecords() {
    using P = PilotTable;
    static const RecordKind kind{
        .kind = Kind::Pilot,
        .singular = "pilot",
        .carried = {&P::Name, &P::Rank, &P::Experience, &P::Group, &P::Delay, &P::Command},
    };
    return kind;
}

}  // namespace vesk
