/*
 * Zeroes every leader cell outside the taker's table that names the given leader, scanning all
 * rows of the other two holder tables; the result says whether any cell was cleared.
 */
#include "records/leaders.h"

#include "data/layouts.h"

namespace vesk {

bool takeLeader(SharedState& st, std::int64_t leader, Kind taker) {
    if (leader == 0) return false;
    struct Holder {
        Kind kind;
        const Column* column;
    };
    static constexpr Holder Holders[] = {
        {Kind::AirGroup, &AirGroupTable::Commander},
        {Kind::Location, &LocationTable::Leader},
        {Kind::Ship, &ShipTable::Captain},
    };
    bool changed = false;
    for (const Holder& h : Holders) {
        // Skipping the taker's own table lets several units of that kind share one leader.
        if (h.kind == taker) continue;
        Table& t = st.db.table(h.kind);
        for (int row = 0; row < t.rows(); ++row) {
            if (t.get(*h.column, row) != leader) continue;
            t.set(*h.column, row, 0);
            changed = true;
        }
    }
    if (changed) st.UnsavedChanges = true;
    return changed;
}

}  // namespace vesk
