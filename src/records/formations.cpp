/*
 * Picks each location's formation template by row and by side. The stored value is compared before
 * and after, so only a real change marks the data unsaved.
 */
#include "records/formations.h"

#include "data/formation.h"
#include "data/layouts.h"

namespace vesk {

bool setFormation(SharedState& st, int row) {
    using L = LocationTable;
    Table& location = st.db.location;
    if (row < 0 || row >= location.rows()) return false;
    // Kept so that a search which settles on the same template reports no change.
    const std::int64_t before = location.get(L::Formation, row);
    if (row < FirstFormationRow)
        location.set(L::Formation, row, 0);
    else if (location.get(L::Nationality, row) < FirstSideNations)
        FindJapaneseFormation(st.db, row);
    else
        FindAlliedFormation(st.db, row);
    if (location.get(L::Formation, row) == before) return false;
    st.UnsavedChanges = true;
    return true;
}

bool setAllFormations(SharedState& st) {
    bool changed = false;
    // setFormation comes before the OR, so it runs for every row even after a change is found.
    for (int row = 0; row <= LastFormationRow; ++row) changed = setFormation(st, row) || changed;
    return changed;
}

}  // namespace vesk
