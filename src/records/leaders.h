// One leader commands one unit across the unit tables: a leader made a
// ship's captain, an air group's commander or a location's leader is taken
// away from the units of the other two tables that had him. Units of the
// taker's own table keep him, and pilots are never touched.
#pragma once

#include "data/state.h"

namespace vesk {

// Clears `leader` from ships' Captain, air groups' Commander and locations'
// Leader, every row of each, but not in the table of `taker`. Leader 0 (none)
// changes nothing. Sets UnsavedChanges when a byte changed; returns whether
// one did.
bool takeLeader(SharedState& st, std::int64_t leader, Kind taker);

}  // namespace vesk
